/*
 * Drives RPRequest's operations against a local TestStore with a manual clock, forced reachability
 * and a fresh UserDefaults file. Each test inspects both what the store received and the
 * ResponseEnvelope handed to the callback. Each Operation wraps one RPRequest entry point, so
 * table-driven tests can run the same check across post, stop post, POST, get and both image
 * uploads. callAndWait runs one call and pumps the event loop until the callback arrives, then a
 * little longer. It records how often the session-expired handler had run at that moment, which
 * shows whether the handler ran once and before the callback.
 */
#include "net/RPRequest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/foundation/Clock.h"
#include "platform/foundation/UserDefaults.h"

#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/ProcessMemory.h"
#include "support/Pump.h"
#include "support/TestStore.h"

using platform::Clock;
using platform::UserDefaults;
using platform::Value;

namespace {

// The result text these tests expect for transport failures such as timeouts, refused content
// types, broken replies, cancellation and refused redirects.
const char *const kUnwell = "如梵菌身体有点不适，需要休息一会儿~";

// Dereferences without a check, so only well-formed JSON literals may be passed.
Value json(const QByteArray &text) { return *Value::fromJson(text); }

// Builds the two-key dictionary that a failed call is expected to become.
Value refusal(const QString &status, const QString &result)
{
    return Value::Object{{QStringLiteral("status"), status}, {QStringLiteral("result"), result}};
}

// Starts the peak of residentBytes("VmHWM:") again from the resident memory now.
bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing "5" to clear_refs resets the peak resident size. This returns false when
    // the file cannot be opened or the write is short, and then the peak is not checked.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// One way of calling the store, so that a behaviour can be checked across the operations in one table.
struct Operation {
    const char *name;
    std::function<void(const QString &url, RPRequest::CallBack)> call;
};

// Every JSON operation sends {"token":"t"}, which the expiry test expects back as the handler's
// parameters.
const Operation kPost{"post", [](const QString &url, RPRequest::CallBack cb) {
                          RPRequest::requestPostWithPath(url, json(R"({"token":"t"})"), std::move(cb));
                      }};
const Operation kStop{"stop post", [](const QString &url, RPRequest::CallBack cb) {
                          RPRequest::stopRequestPostWithPath(url, json(R"({"token":"t"})"), std::move(cb));
                      }};
const Operation kHandlePost{"POST", [](const QString &url, RPRequest::CallBack cb) {
                                RPRequest::POST(url, json(R"({"token":"t"})"), std::move(cb));
                            }};
const Operation kGet{"get", [](const QString &url, RPRequest::CallBack cb) {
                         RPRequest::requestGetWithPath(url, json(R"({"token":"t"})"), std::move(cb));
                     }};
// Uploads with no parameters and one image whose bytes are "jpg", under the field name imageUrl.
const Operation kImages{"images", [](const QString &url, RPRequest::CallBack cb) {
                            RPRequest::upLoadImgPostWithPath(url, Value(), {"jpg"}, "imageUrl",
                                                             std::move(cb));
                        }};
const Operation kSingle{"single image", [](const QString &url, RPRequest::CallBack cb) {
                            RPRequest::upLoadSingleImgPostWithPath(url, Value(), QByteArray("png"), "file",
                                                                   "a.png", std::move(cb));
                        }};

class RPRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A manual clock lets the timeout test move time forward instead of waiting. Forcing
        // online undoes any offline state left by an earlier test.
        Clock::shared().setManual(true);
        platform::reachability::setForcedOffline(false);
        UserDefaults::open(m_dataDir.filePath("UserDefaults.json"));
        // The handler counts its runs and keeps the last parameters, so tests can tell whether it
        // ran, when it ran and with what.
        RPRequest::setSessionExpiredHandler([this](const Value &parameters) {
            ++m_expiries;
            m_expiredParameters = parameters;
        });
    }

    void TearDown() override
    {
        // The handler captures this fixture, so it is cleared before the fixture is destroyed.
        RPRequest::setSessionExpiredHandler({});
        platform::reachability::setForcedOffline(false);
    }

    // Calls, waits for the callback, lets the loop run on a little to catch a second one, and returns
    // the envelope with how often the session-expired handler had run when the callback ran.
    std::pair<ResponseEnvelope, int> callAndWait(const Operation &operation, const QString &path)
    {
        // Reset first, so the count recorded with each callback belongs to this call alone.
        m_expiries = 0;
        std::vector<std::pair<ResponseEnvelope, int>> calls;
        operation.call(store.url(path), [this, &calls](const ResponseEnvelope &envelope) {
            calls.emplace_back(envelope, m_expiries);
        });
        EXPECT_TRUE(pumpUntil([&] { return !calls.empty(); }));
        // The always-false predicate just runs the loop for the given span, so a second callback
        // would be caught.
        pumpUntil([] { return false; }, 50);
        EXPECT_EQ(calls.size(), 1u);
        // If the handler ran after the callback, the final count would exceed the one recorded
        // with it.
        EXPECT_EQ(m_expiries, calls.empty() ? 0 : calls.front().second)
            << "the handler ran after the callback";
        // When no callback came, a default envelope and zero are returned after the failed
        // expectations above.
        return calls.empty() ? std::pair<ResponseEnvelope, int>() : calls.front();
    }

    int m_expiries = 0;
    Value m_expiredParameters;  // what the handler was handed last
    QTemporaryDir m_dataDir;
    TestStore store;
};

TEST_F(RPRequestTest, ExpiredSessionRunsTheHandlerBeforeTheCallbackOnlyOnTheJsonCalls)
{
    struct Case {
        Operation operation;
        QByteArray reply;
        bool expired;
    };
    // Status -6 runs the handler only for the four JSON operations and never for the uploads. The
    // text "-06" expires the session on post but not on get.
    const std::vector<Case> cases{
        {kPost, R"({"status":-6,"errorInfo":"请重新登录"})", true},
        {kStop, R"({"status":-6,"errorInfo":"请重新登录"})", true},
        {kHandlePost, R"({"status":-6,"errorInfo":"请重新登录"})", true},
        {kGet, R"({"status":-6,"errorInfo":"请重新登录"})", true},
        {kImages, R"({"status":-6,"errorInfo":"请重新登录"})", false},
        {kSingle, R"({"status":-6,"errorInfo":"请重新登录"})", false},
        {kPost, R"({"status":"-06","errorInfo":"请重新登录"})", true},
        {kGet, R"({"status":"-06","errorInfo":"请重新登录"})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.operation.name) + " " + c.reply.toStdString());
        store.route("/expired", json(c.reply));

        const auto [envelope, expiriesInCallback] = callAndWait(c.operation, "/expired");

        // The status keeps its spelling from the reply: numeric -6 reads as "-6", and "-06" stays
        // "-06".
        EXPECT_EQ(envelope.status(), json(c.reply)["status"].text());
        // On a refusal, errorInfo becomes the result.
        EXPECT_EQ(envelope.result().text(), "请重新登录");
        EXPECT_EQ(expiriesInCallback, c.expired ? 1 : 0) << "the handler runs once, before the callback";
        if (c.expired) {
            EXPECT_EQ(m_expiredParameters, json(R"({"token":"t"})")) << "the refused request's parameters";
        }
    }
}

TEST_F(RPRequestTest, SuccessReachesTheCallbackWhole)
{
    store.route("/home/v4",
                json(R"({"status":0,"result":{"bannerList":[{"id":1}]},"currentTime":1700000000000})"));

    const ResponseEnvelope envelope = callAndWait(kPost, "/home/v4").first;

    EXPECT_TRUE(envelope.isSuccess());
    // Success keeps every key; only the numeric status turns into the text "0".
    EXPECT_EQ(envelope.dictionary(),
              json(R"({"status":"0","result":{"bannerList":[{"id":1}]},"currentTime":1700000000000})"));
}

TEST_F(RPRequestTest, PostSendsAnArrayParameterAsTheJsonBody)
{
    store.route("/order/postprice", json(R"({"status":0})"));
    const Value lines =
        json(R"([{"productId":"9","count":"2","postPrice":"10.00"},{"productId":"11","count":"1"}])");

    // An empty callback is allowed here, since the test only inspects the request the store
    // recorded.
    RPRequest::requestPostWithPath(store.url("/order/postprice"), lines, {});
    ASSERT_TRUE(store.waitForRequests("/order/postprice"));

    const RecordedRequest sent = store.lastRequest("/order/postprice");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.json.value_or(Value()), lines);
}

TEST_F(RPRequestTest, GetSendsTheParametersInTheQueryString)
{
    store.route("/user/code", json(R"({"status":0})"));

    RPRequest::requestGetWithPath(store.url("/user/code"), json(R"({"token":"abc123","phone":13800000000})"),
                                  {});
    ASSERT_TRUE(store.waitForRequests("/user/code"));

    const RecordedRequest sent = store.lastRequest("/user/code");
    EXPECT_EQ(sent.method, "GET");
    // The numeric phone arrives in the query string as its decimal text.
    EXPECT_EQ(sent.query("token"), "abc123");
    EXPECT_EQ(sent.query("phone"), "13800000000");
}

TEST_F(RPRequestTest, ImagesGoAsNumberedJpegPartsAfterTheFields)
{
    store.route("/sale/apply", json(R"({"status":0})"));
    const QList<QByteArray> images{"first", "second", QByteArray()};

    RPRequest::upLoadImgPostWithPath(store.url("/sale/apply"), json(R"({"orderId":"77","count":2})"), images,
                                     "imageUrl", {});
    ASSERT_TRUE(store.waitForRequests("/sale/apply"));

    const std::vector<RecordedRequest::Part> parts = store.lastRequest("/sale/apply").parts;
    // The fields come first, sorted by key so that count precedes orderId, then one part per
    // image, the empty image included: 2 + 3 = 5 parts.
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0].name, "count");
    // The integer 2 is sent as the text "2".
    EXPECT_EQ(parts[0].data, "2");
    EXPECT_EQ(parts[1].name, "orderId");
    EXPECT_EQ(parts[1].data, "77");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[2 + i].name, "imageUrl");
        // File names count from 1 (1.png, 2.png, 3.png), although every part is labelled
        // image/jpeg.
        EXPECT_EQ(parts[2 + i].fileName, QStringLiteral("%1.png").arg(i + 1));
        EXPECT_EQ(parts[2 + i].contentType, "image/jpeg");
        EXPECT_EQ(parts[2 + i].data, images[i]);
    }
}

TEST_F(RPRequestTest, SingleImageIsOnePngPartOrNone)
{
    store.route("/user/avatar", json(R"({"status":0})"));
    const Value parameters = json(R"({"userId":"42"})");

    RPRequest::upLoadSingleImgPostWithPath(store.url("/user/avatar"), parameters, QByteArray("\x89PNG"),
                                           "file", "avatar.png", {});
    // The second argument is the number of requests the store must have seen, so the second upload
    // waits for 2.
    ASSERT_TRUE(store.waitForRequests("/user/avatar", 1));
    RPRequest::upLoadSingleImgPostWithPath(store.url("/user/avatar"), parameters, std::nullopt, "file",
                                           "avatar.png", {});
    ASSERT_TRUE(store.waitForRequests("/user/avatar", 2));

    const auto sent = store.requests("/user/avatar");
    ASSERT_EQ(sent[0].parts.size(), 2u);
    EXPECT_EQ(sent[0].field("userId"), "42");
    EXPECT_EQ(sent[0].parts[1].name, "file");
    EXPECT_EQ(sent[0].parts[1].fileName, "avatar.png");
    EXPECT_EQ(sent[0].parts[1].contentType, "image/png");
    EXPECT_EQ(sent[0].parts[1].data, "\x89PNG");
    // With std::nullopt as the image, only the userId field is sent.
    ASSERT_EQ(sent[1].parts.size(), 1u);
    EXPECT_EQ(sent[1].field("userId"), "42");
}

TEST_F(RPRequestTest, TimeOutsFollowTheOperation)
{
    struct Case {
        Operation operation;
        double silentUntil;  // seconds with no callback yet
        double timeout;
    };
    // Post and get give up at 15 seconds, the multi-image upload at 10, and the single-image
    // upload at the client's 60-second default. Each case checks for silence just before the
    // timeout and a callback just after it.
    const std::vector<Case> cases{
        {kPost, 14.9, 15.0},
        {kGet, 14.9, 15.0},
        {kImages, 9.9, 10.0},
        {kSingle, 59.9, 60.0},  // the client's default
    };
    // TestReply::never keeps the request open, so only the timeout can end the call.
    store.route("/never", TestReply::never());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation.name);
        // Requests pile up on the one route across cases, so each case waits for one more than it
        // found.
        const size_t before = store.requests("/never").size();
        std::optional<ResponseEnvelope> received;
        c.operation.call(store.url("/never"), [&](const ResponseEnvelope &envelope) { received = envelope; });
        ASSERT_TRUE(store.waitForRequests("/never", static_cast<int>(before) + 1));

        Clock::shared().advance(c.silentUntil);
        pumpUntil([] { return false; }, 50);
        EXPECT_FALSE(received.has_value());
        // Steps 0.05 past the timeout: for post, 14.9 is followed by 15.0 - 14.9 + 0.05 = 0.15,
        // which brings the clock to 15.05.
        Clock::shared().advance(c.timeout - c.silentUntil + 0.05);
        ASSERT_TRUE(pumpUntil([&] { return received.has_value(); }));

        EXPECT_EQ(received->dictionary(),
                  json(QByteArray(R"({"status":"-2000","result":")") + kUnwell + "\"}"));
    }
}

TEST_F(RPRequestTest, ContentTypesAcceptedPerOperation)
{
    struct Case {
        Operation operation;
        const char *contentType;
        bool accepted;
    };
    // text/json is refused by every operation but the single-image upload, which also takes
    // text/javascript but not text/html. A charset parameter on application/json is still
    // accepted.
    const std::vector<Case> cases{
        {kPost, "text/json", false},
        {kGet, "text/json", false},
        {kImages, "text/json", false},
        {kSingle, "text/json", true},
        {kSingle, "text/javascript", true},
        {kSingle, "text/html", false},
        {kPost, "application/json; charset=utf-8", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.operation.name) + " " + c.contentType);
        store.route("/typed", TestReply::raw(200, c.contentType, R"({"status":0,"result":"好"})"));

        const ResponseEnvelope envelope = callAndWait(c.operation, "/typed").first;

        EXPECT_EQ(envelope.isSuccess(), c.accepted);
        // A refused reply falls back to kUnwell even though its body is valid JSON with status 0.
        EXPECT_EQ(envelope.result().text(), c.accepted ? "好" : kUnwell);
    }
}

TEST_F(RPRequestTest, BrokenRepliesAreTransportFailures)
{
    // Error HTTP statuses fail even with a JSON body. A 200 with text/html fails, as do an empty
    // or non-JSON body and a body that wraps maxReplyBytes of text in an array and so goes past
    // the cap.
    const std::vector<std::pair<const char *, TestReply>> cases{
        {"html error page",
         TestReply::raw(500, "text/html", "<html><body>Internal Server Error</body></html>")},
        {"json error status", TestReply::raw(502, "application/json", R"({"status":-6})")},
        {"json success body of a bad request", TestReply::raw(400, "application/json", R"({"status":0})")},
        {"html with 200", TestReply::raw(200, "text/html", R"({"status":0})")},
        {"empty body", TestReply::raw(200, "application/json", "")},
        {"not json", TestReply::raw(200, "application/json", "status=0")},
        {"huge body", TestReply::raw(200, "application/json",
                                     "[\"" + QByteArray(platform::HttpClient::maxReplyBytes(), 'x') + "\"]")},
    };
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        store.route("/broken", reply);

        const auto [envelope, expiriesInCallback] = callAndWait(kPost, "/broken");

        EXPECT_EQ(envelope.dictionary(),
                  json(QByteArray(R"({"status":"-2000","result":")") + kUnwell + "\"}"));
        // A -6 inside a 502 reply must not run the session-expired handler.
        EXPECT_EQ(expiriesInCallback, 0);
    }
}

TEST_F(RPRequestTest, OfflineAnswersAtOnceWithTheNetworkText)
{
    store.route("/home/v4", json(R"({"status":0})"));
    // When forced offline, the call answers with the offline text and no request reaches the
    // store.
    platform::reachability::setForcedOffline(true);

    const ResponseEnvelope envelope = callAndWait(kPost, "/home/v4").first;

    EXPECT_EQ(envelope.status(), "-2000");
    EXPECT_EQ(envelope.result().text(), "请检查网络哦亲");
    EXPECT_TRUE(store.requests("/home/v4").empty());
}

TEST_F(RPRequestTest, CancelledPostAnswersOnceAsATransportFailure)
{
    store.route("/slow", TestReply::never());
    int calls = 0;
    ResponseEnvelope last;
    RPRequest::Handle handle =
        RPRequest::POST(store.url("/slow"), Value(), [&](const ResponseEnvelope &envelope) {
            ++calls;
            last = envelope;
        });
    ASSERT_TRUE(store.waitForRequests("/slow"));

    // Cancelling calls back once with -2000. Advancing 30 seconds afterwards shows that no timeout
    // callback follows.
    handle->cancel();
    ASSERT_TRUE(pumpUntil([&] { return calls > 0; }));
    Clock::shared().advance(30);
    pumpUntil([] { return false; }, 50);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(last.status(), "-2000");
}

TEST_F(RPRequestTest, RedirectToAnotherOriginIsRefusedAndNothingReachesIt)
{
    TestStore elsewhere;
    elsewhere.route("/collect", json(R"({"status":0})"));
    // One redirect status per kind of operation. 307 and 308 keep the method and body, so they
    // would carry the post body and token.
    const std::vector<std::pair<Operation, int>> cases{{kPost, 307}, {kGet, 302}, {kSingle, 308}};
    for (const auto &[operation, status] : cases) {
        SCOPED_TRACE(operation.name);
        store.route("/cart/add", TestReply::redirect(status, elsewhere.url("/collect")));
        // The log capture covers one case and must hold a message naming the redirect and the
        // other store's origin.
        const LogCapture log;

        const ResponseEnvelope envelope = callAndWait(operation, "/cart/add").first;

        EXPECT_EQ(envelope.dictionary(), refusal("-2000", kUnwell));
        EXPECT_TRUE(elsewhere.requests("/collect").empty()) << "the body and token went to another host";
        EXPECT_TRUE(log.has({"redirect", elsewhere.url({})})) << log.messages().join('\n').toStdString();
    }
}

TEST_F(RPRequestTest, RedirectWithinTheStoreIsFollowedWithItsBody)
{
    // A 307 within the same origin is followed, and the original JSON body is sent again.
    store.route("/cart/add", TestReply::redirect(307, store.url("/v2/cart/add")));
    store.route("/v2/cart/add", json(R"({"status":0,"result":"好"})"));

    const ResponseEnvelope envelope = callAndWait(kPost, "/cart/add").first;

    EXPECT_EQ(envelope.result().text(), "好");
    EXPECT_EQ(store.lastRequest("/v2/cart/add").json.value_or(Value()), json(R"({"token":"t"})"));
}

// A status is a verdict only when it is a whole number: anything else is the server's fault, shown as
// such, never a success, an expired login, or an alert with nothing to read.
TEST_F(RPRequestTest, StatusesThatAreNotWholeNumbersAreServerErrors)
{
    // U+FEFF, the byte order mark, which the marked-key cases put in front of a second status key.
    const QString bom(QChar(0xFEFF));
    struct Case {
        const char *name;
        QByteArray reply;
        Value envelope;
    };
    // Fractional statuses, whether numbers or text, keep their spelling and get the server-error
    // text. "-0" is rewritten to "0". A key prefixed with the byte order mark is a separate key
    // and cannot override status, whether it arrives as raw UTF-8 or escaped.
    const std::vector<Case> cases{
        {"half", R"({"status":0.5,"result":[1]})", refusal("0.5", "服务器异常")},
        {"tiny", R"({"status":3e-08,"errorInfo":"x"})", refusal("3e-08", "服务器异常")},
        {"half as text", R"({"status":"0.5"})", refusal("0.5", "服务器异常")},
        {"zero spelled oddly", R"({"status":"-0","result":"x"})", json(R"({"status":"0","result":"x"})")},
        {"marked key", "{\"status\":\"0\",\"\xEF\xBB\xBFstatus\":\"-6\"}",
         Value::Object{{"status", "0"}, {bom + "status", "-6"}}},
        {"escaped marked key", R"({"status":"0","\ufeffstatus":"-6"})",
         Value::Object{{"status", "0"}, {bom + "status", "-6"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.route("/status", TestReply::raw(200, "application/json", c.reply));

        const auto [envelope, expiriesInCallback] = callAndWait(kPost, "/status");

        EXPECT_EQ(envelope.dictionary(), c.envelope);
        // None of these replies runs the session-expired handler, the marked "-6" included.
        EXPECT_EQ(expiriesInCallback, 0);
    }
}

// Under the byte cap, "{}," repeated is millions of values once read. The reader refuses it, the caller
// hears the store is unwell, and memory neither swells while reading nor stays taken afterwards.
TEST_F(RPRequestTest, ExpandingReplyIsRefusedWithinBoundedMemory)
{
    // Builds a productList of empty objects, each three bytes after the first, with the buffer
    // reserved up front.
    const auto listOf = [](qsizetype items) {
        QByteArray body = R"({"status":0,"productList":[)";
        body.reserve(body.size() + items * 3 + 2);
        for (qsizetype i = 0; i < items; ++i) body += i ? ",{}" : "{}";
        return body + "]}";
    };
    // Fills the byte cap minus 64 bytes with "{}," items, so the reply stays under maxReplyBytes
    // while holding about a third that many values.
    const QByteArray expanding = listOf((platform::HttpClient::maxReplyBytes() - 64) / 3);
    store.route("/expanding", TestReply::raw(200, "application/json", expanding));
    // Ten values under Value::maxJsonValues, this reply must still be read whole.
    store.route("/large", TestReply::raw(200, "application/json", listOf(Value::maxJsonValues - 10)));
    const auto call = [this](const char *path) { return callAndWait(kPost, path).first; };
    call("/large");  // sets up what the network layer keeps for good

    const qint64 before = residentBytes("VmRSS:");
    // The peak is checked only if it could be reset; otherwise only the memory left afterwards is
    // compared.
    const bool peakKnown = resetPeakMemory();
    const ResponseEnvelope refused = call("/expanding");
    const qint64 peak = residentBytes("VmHWM:");
    // The large reply read after the refusal still arrives with all its items, so the refusal left
    // the reader usable.
    EXPECT_EQ(call("/large").dictionary()["productList"].size(), Value::maxJsonValues - 10);
    const qint64 after = residentBytes("VmRSS:");

    EXPECT_EQ(refused.status(), "-2000");  // not the whole dictionary: a failure would print 8 MB
    EXPECT_EQ(refused.result().text(), kUnwell);

    // Reading holds the reply's bytes and at most the limit's worth of values: some 20 MB, where the
    // same reply read in full takes gigabytes. Whatever the allocator keeps for later stays well below.
    if (!residentMemoryMeasuresTheCode) {
        return;
    }
    constexpr qint64 MB = 1024 * 1024;
    if (peakKnown) {
        // Peak growth while reading must stay under 128 MB, and memory still held afterwards under
        // 64 MB.
        EXPECT_LT(peak - before, 128 * MB);
    }
    EXPECT_LT(after - before, 64 * MB);
}

}  // namespace
