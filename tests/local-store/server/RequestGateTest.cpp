/*
 * Tests RequestGate, which checks a request's head and then reads its body into the call the
 * routes see. All three tests share one gate for port 8765. head() builds each request the gate
 * sees. The first test runs a table of heads through admit(), expecting either the body length it
 * admits or the HTTP status of its refusal. The second checks that headersOf() splits raw head
 * text into name and value pairs. The third checks that read() turns a target and a JSON or
 * multipart body into path, query, origin, staff key, entries and parts, and refuses broken bodies
 * with 400.
 */
#include "server/RequestGate.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

constexpr quint16 kPort = 8765;
// The two limits, as the cases bear out: JSON bodies up to 100 bytes and multipart uploads up to
// 1000. A length of 101 or 1001 is refused with 413.
const RequestGate gate(kPort, {100, 1000});

RequestGate::Head head(RequestGate::Headers headers, const QByteArray &target = "/login")
{
    return {"POST", target, std::move(headers), QStringLiteral("127.0.0.1")};
}

TEST(RequestGateTest, AHeadIsAdmittedOnlyFromTheStoresOwnHostWithABodyItCanRead)
{
    using H = RequestGate::Headers;
    // The one Host the gate admits by number is loopback with the gate's own port; port 8766 or a
    // rebound name is refused with 403.
    const std::pair<QByteArray, QByteArray> host{"Host", "127.0.0.1:8765"};
    const std::pair<QByteArray, QByteArray> json{"Content-Type", "application/json"};
    struct Case {
        const char *name;
        H headers;
        qint64 length;  // the body admitted, or -1
        int refusal;    // its HTTP status, 0 when admitted
    };
    // Spaces and tabs around a length are trimmed but a vertical tab is not: " \t2\t " admits 2,
    // while "2\v" is a 400.
    const Case cases[] = {
        {"the client's JSON call", {host, json, {"Content-Length", "10"}}, 10, 0},
        {"loopback by name, in any case", {{"host", "LocalHost:8765"}, json, {"content-length", "2"}}, 2, 0},
        {"JSON with a charset",
         {host, {"Content-Type", "application/json; charset=UTF-8"}, {"Content-Length", "2"}},
         2,
         0},
        {"an upload past the JSON limit",
         {host, {"Content-Type", "multipart/form-data; boundary=x"}, {"Content-Length", "1000"}},
         1000,
         0},
        {"an empty POST of any type",
         {host, {"Content-Type", "application/x-www-form-urlencoded"}, {"Content-Length", "0"}},
         0,
         0},
        {"a GET", {host}, 0, 0},
        {"a page of the store itself", {host, {"Origin", "http://127.0.0.1:8765"}}, 0, 0},
        {"no host", {json, {"Content-Length", "2"}}, -1, 403},
        {"two hosts", {host, {"Host", "127.0.0.1:8765"}}, -1, 403},
        {"another port", {{"Host", "127.0.0.1:8766"}}, -1, 403},
        {"a name rebound to loopback", {{"Host", "shop.example:8765"}}, -1, 403},
        {"a page of another site", {host, {"Origin", "http://shop.example"}}, -1, 403},
        {"a page without an origin of its own", {host, {"Origin", "null"}}, -1, 403},
        {"a chunked body", {host, json, {"Transfer-Encoding", "chunked"}}, -1, 411},
        {"text/plain", {host, {"Content-Type", "text/plain"}, {"Content-Length", "2"}}, -1, 415},
        {"a url-encoded form",
         {host, {"Content-Type", "application/x-www-form-urlencoded"}, {"Content-Length", "3"}},
         -1,
         415},
        {"no type", {host, {"Content-Length", "2"}}, -1, 415},
        {"compressed JSON", {host, json, {"Content-Encoding", "gzip"}, {"Content-Length", "2"}}, -1, 415},
        {"JSON past its limit", {host, json, {"Content-Length", "101"}}, -1, 413},
        {"an upload past its limit",
         {host, {"Content-Type", "multipart/form-data; boundary=x"}, {"Content-Length", "1001"}},
         -1,
         413},
        {"two lengths", {host, json, {"Content-Length", "2"}, {"Content-Length", "2"}}, -1, 400},
        {"a signed length", {host, json, {"Content-Length", "+2"}}, -1, 400},
        {"an empty length", {host, json, {"Content-Length", ""}}, -1, 400},
        {"a length beside a vertical tab", {host, json, {"Content-Length", "2\v"}}, -1, 400},
        {"a length between spaces and tabs", {host, json, {"Content-Length", " \t2\t "}}, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreReply refusal;
        // admit() either returns the body length to read, with 0 for a head that declares no body,
        // or fills `refusal` and returns nothing.
        const std::optional<qint64> length = gate.admit(head(c.headers), &refusal);
        EXPECT_EQ(length.value_or(-1), c.length);
        // Only a refusal is checked for its status and JSON type; an admitted head leaves
        // `refusal` unexamined.
        if (!length) {
            EXPECT_EQ(refusal.httpStatus, c.refusal);
            EXPECT_EQ(refusal.contentType, "application/json");
        }
    }
}

TEST(RequestGateTest, AHeadIsReadAsItWasSent)
{
    // The request line is skipped. Values lose surrounding spaces and tabs but keep a vertical
    // tab, an empty value stays empty, escapes stay undecoded, and a line ending in a bare LF
    // still ends its header.
    const RequestGate::Headers headers = RequestGate::headersOf(
        "POST /login HTTP/1.1\r\nHost: 127.0.0.1:8765\r\nContent-Length:\r\nX-Note: \t%41 b\v \r\n"
        "Bare: lf\n\r\n");
    const RequestGate::Headers expected{
        {"Host", "127.0.0.1:8765"}, {"Content-Length", ""}, {"X-Note", "%41 b\v"}, {"Bare", "lf"}};
    EXPECT_EQ(headers, expected);
}

TEST(RequestGateTest, AnAdmittedRequestReadsIntoTheCallTheRoutesSee)
{
    const RequestGate::Headers json{{"Content-Type", "application/json"}};
    StoreReply refusal;

    // A target starting with // could be read as a host; the gate keeps it as the path and decodes
    // its escapes.
    const auto query =
        gate.read(head({}, "//elsewhere.example/images/%E5%A6%82.png?page=2&q=%E6%A2%B5"), {}, &refusal);
    ASSERT_TRUE(query);
    EXPECT_EQ(query->path, "//elsewhere.example/images/如.png") << "a target is a path, never another host";
    EXPECT_EQ(query->query.queryItemValue("q", QUrl::FullyDecoded), "梵");
    // The head has no Host, so the origin comes from the gate's own port.
    EXPECT_EQ(query->origin, "http://127.0.0.1:8765");
    EXPECT_TRUE(query->body.isNull());

    RequestGate::Headers staff = json;
    staff.emplace_back("x-store-key", "k1");
    // firstEntry() reads the first object of a JSON array. The lower-case x-store-key header
    // becomes staffKey, and the head's address becomes caller.
    const auto lines = gate.read(head(staff), "[{\"count\": 2}]", &refusal);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->firstEntry().integerParameter("count"), 2);
    EXPECT_EQ(lines->staffKey, "k1");
    EXPECT_EQ(lines->caller, "127.0.0.1");

    const QByteArray form =
        "--b\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\nt1\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"files\"; filename=\"1.png\"\r\nContent-Type: "
        "image/png\r\n\r\n"
        "PNG\r\n--b--\r\n";
    const auto upload =
        gate.read(head({{"Content-Type", "multipart/form-data; boundary=b"}}), form, &refusal);
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->text("token"), "t1");
    ASSERT_NE(upload->file("files"), nullptr);
    EXPECT_EQ(upload->file("files")->data, "PNG");

    // A cut-off JSON object and a multipart body without its closing boundary both fail to read,
    // setting 400.
    for (const auto &[headers, body] :
         {std::pair{json, QByteArray("{\"a\":")},
          std::pair{RequestGate::Headers{{"Content-Type", "multipart/form-data; boundary=b"}},
                    QByteArray("--b\r\nno end")}}) {
        EXPECT_FALSE(gate.read(head(headers), body, &refusal)) << body.toStdString();
        EXPECT_EQ(refusal.httpStatus, 400);
    }
}

}  // namespace
