/*
 * Tests HttpClient against a TestStore server that the test runs, whose routes each test sets and
 * which records every request it receives. Each test builds an HttpRequest for a store path and
 * sends it. pumpUntil then runs the Qt event loop until the completion is recorded, and the test
 * checks the HttpResult against what the server saw. The shared Clock is put in manual mode, so a
 * request times out only when a test advances it. The forced-offline switch is cleared before and
 * after each test. HttpClientLogTest adds a message handler that captures the client's log lines.
 */
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>

#include "platform/foundation/Clock.h"

#include "support/Printers.h"
#include "support/Pump.h"
#include "support/TestStore.h"

using platform::Clock;
using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResult;
using platform::Value;
using Error = HttpResult::Error;

namespace {

// The parsed result is dereferenced directly, so every literal passed here must be valid JSON.
Value json(const char *text) { return *Value::fromJson(QByteArray(text)); }

// Every completion a request produced, and whether each arrived on the main thread.
struct Completions {
    std::vector<HttpResult> results;
    // Once any completion runs on a thread other than the application's, allOnMain stays false for
    // the rest of the test.
    bool allOnMain = true;

    HttpClient::Completion recorder()
    {
        // The completion captures this, so the Completions object must outlive every request sent
        // with it. Tests reset the fixture member by assignment, which keeps its address.
        return [this](const HttpResult &result) {
            results.push_back(result);
            allOnMain = allOnMain && QThread::currentThread() == QCoreApplication::instance()->thread();
        };
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        // Every test starts online, and TearDown clears the switch again so that a test forcing
        // offline does not leak into the next.
        platform::reachability::setForcedOffline(false);
    }

    void TearDown() override { platform::reachability::setForcedOffline(false); }

    HttpRequest request(const QString &path, HttpRequest::Method method = HttpRequest::Method::Post) const
    {
        HttpRequest request;
        request.method = method;
        // The path may carry a query; the URL keeps it, as the GET test's from=menu shows.
        request.url = QUrl(store.url(path));
        return request;
    }

    std::shared_ptr<HttpClient::Handle> start(const HttpRequest &request)
    {
        // The HttpClient is a temporary gone once send() returns, and the request still completes;
        // only the returned handle is kept.
        return HttpClient().send(request, completions.recorder());
    }

    // Sends, waits for the completion, then lets the loop run a little more to catch a second one.
    HttpResult sendAndWait(const HttpRequest &request)
    {
        start(request);
        // If nothing arrives within pumpUntil's limit, the test fails here, and a default
        // HttpResult is returned so that callers always get one.
        EXPECT_TRUE(pumpUntil([&] { return !completions.results.empty(); }));
        settle();
        EXPECT_EQ(completions.results.size(), 1u);
        EXPECT_TRUE(completions.allOnMain);
        return completions.results.empty() ? HttpResult() : completions.results.front();
    }

    // Runs the loop for a short real time so that anything still on its way (a second completion, a
    // request that should not have been sent) shows up.
    static void settle()
    {
        // A condition that never holds makes pumpUntil run for its whole limit of 100; its return
        // value is ignored.
        pumpUntil([] { return false; }, 100);
    }

    TestStore store;
    Completions completions;
};

TEST_F(HttpClientTest, PostsParametersAsJsonAndParsesTheReply)
{
    store.route("/cart", json(R"({"status":0,"result":{"title":"羊毛围巾","price":"199.00"}})"), "POST");
    HttpRequest post = request("/cart");
    // The parameters are a JSON array, and a POST sends them unchanged as its JSON body, as
    // sent.json confirms.
    post.parameters = json(R"([{"productId":"17","count":2},{"productId":"18","count":1}])");

    const HttpResult result = sendAndWait(post);

    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(result.json, json(R"({"status":0,"result":{"title":"羊毛围巾","price":"199.00"}})"));
    const RecordedRequest sent = store.lastRequest("/cart");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    ASSERT_TRUE(sent.json.has_value());
    EXPECT_EQ(*sent.json, post.parameters);
}

// A reply of some size is read away from the main thread; what its completion gets is the same.
TEST_F(HttpClientTest, ALargeReplyArrivesWholeOnTheMainThread)
{
    Value::Array items;
    for (int i = 0; i < 2000; ++i)
        items.push_back(
            Value::Object{{"productId", i}, {"title", QStringLiteral("纯棉短袖T恤 第%1款").arg(i)}});
    const Value reply = Value::Object{{"status", 0}, {"result", items}};
    // With 2000 items the JSON is larger than 64 KiB; the assertion keeps the reply that large if
    // the items change.
    ASSERT_GT(reply.toJson().size(), 64 * 1024);
    store.route("/large", reply);

    const HttpResult large = sendAndWait(request("/large"));
    ASSERT_TRUE(large.ok()) << large.message.toStdString();
    EXPECT_EQ(large.json, reply);
    // Once the completion has run, the request no longer counts as in flight.
    EXPECT_EQ(HttpClient::requestsInFlight(), 0);
}

TEST_F(HttpClientTest, GetCarriesEachParameterAsItsTextInTheQuery)
{
    store.route("/user/info", json(R"({"status":0})"));
    HttpRequest get = request("/user/info?from=menu", HttpRequest::Method::Get);
    // Each parameter becomes a query item holding its text(): 2 as "2", 9.9 as "9.9", null as
    // "<null>". The characters + & = % survive the trip, and the from item already in the address
    // is kept.
    get.parameters = json(R"({"token":"a+b &c=d%","page":2,"price":9.9,"name":"张三","none":null})");

    ASSERT_TRUE(sendAndWait(get).ok());

    const RecordedRequest sent = store.lastRequest("/user/info");
    EXPECT_EQ(sent.method, "GET");
    EXPECT_TRUE(sent.body.isEmpty());
    const QList<QPair<QString, QString>> expected{{"from", "menu"}, {"name", "张三"}, {"none", "<null>"},
                                                  {"page", "2"},    {"price", "9.9"}, {"token", "a+b &c=d%"}};
    EXPECT_EQ(sent.queryItems, expected);
}

TEST_F(HttpClientTest, MultipartSendsFieldsThenNamedFileParts)
{
    store.route("/upload", json(R"({"status":0})"));
    HttpRequest upload = request("/upload");
    upload.body = HttpRequest::Body::Multipart;
    upload.parameters = json(R"({"orderId":"88","count":3})");
    // The first file's bytes include \r\n, \x1a and a zero byte, and the second file is empty;
    // both must reach the server byte for byte.
    upload.files = {{"files", "1.png", "image/jpeg", QByteArray("\x89PNG\r\n\x1a\n\0\1", 10)},
                    {"files", "my \"cat\"\r\n.png", "image/png", QByteArray()}};

    ASSERT_TRUE(sendAndWait(upload).ok());

    const std::vector<RecordedRequest::Part> parts = store.lastRequest("/upload").parts;
    // The two fields come first in key order, count before orderId, each without a file name; the
    // two files follow in the order given.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].name, "count");
    EXPECT_EQ(parts[0].data, "3");
    EXPECT_TRUE(parts[0].fileName.isEmpty());
    EXPECT_EQ(parts[1].name, "orderId");
    EXPECT_EQ(parts[1].data, "88");
    EXPECT_EQ(parts[2].name, "files");
    EXPECT_EQ(parts[2].fileName, "1.png");
    EXPECT_EQ(parts[2].contentType, "image/jpeg");
    EXPECT_EQ(parts[2].data, upload.files[0].data);
    // A quote or line break in a file name cannot end the header it sits in.
    EXPECT_EQ(parts[3].fileName, "my %22cat%22%0D%0A.png");
    EXPECT_EQ(parts[3].contentType, "image/png");
    EXPECT_TRUE(parts[3].data.isEmpty());
}

// One row of the reply table: the reply the store gives, the content types the request accepts and
// the error expected.
struct ReplyCase {
    const char *name;
    TestReply reply;
    QStringList accepted;
    Error expected;
};

TEST_F(HttpClientTest, JudgesStatusContentTypeAndBody)
{
    const QStringList jsonOnly{"application/json"};
    const QStringList defaults = HttpRequest::defaultAcceptedContentTypes();
    const QByteArray object = R"({"status":0})";
    // Status is judged first, so an HTML 500 is HttpStatus and not a content-type error. A 200
    // then needs an accepted type, matched without regard to case or parameters such as charset,
    // and a body that parses as JSON of any top-level shape.
    const std::vector<ReplyCase> cases{
        {"json", TestReply::raw(200, "application/json", object), jsonOnly, Error::None},
        {"charset ignored", TestReply::raw(200, "Application/JSON; charset=utf-8", object), jsonOnly,
         Error::None},
        {"text/json by default", TestReply::raw(200, "text/json", object), defaults, Error::None},
        {"text/json refused", TestReply::raw(200, "text/json", object), jsonOnly,
         Error::UnacceptableContentType},
        {"html page", TestReply::raw(200, "text/html", "<html></html>"), jsonOnly,
         Error::UnacceptableContentType},
        {"no type", TestReply::raw(200, "", object), jsonOnly, Error::UnacceptableContentType},
        {"html 500", TestReply::raw(500, "text/html", "<h1>oops</h1>"), jsonOnly, Error::HttpStatus},
        {"json 404", TestReply::raw(404, "application/json", object), jsonOnly, Error::HttpStatus},
        // A refusal in the body of a bad request is still no answer: its text is not handed on.
        {"json 400 with a refusal",
         TestReply::raw(400, "application/json", R"({"status":-1,"errorInfo":"参数错误"})"), jsonOnly,
         Error::HttpStatus},
        {"empty body", TestReply::raw(200, "application/json", ""), jsonOnly, Error::NotJson},
        {"broken json", TestReply::raw(200, "application/json", "{\"status\":"), jsonOnly, Error::NotJson},
        {"top-level array", TestReply::raw(200, "application/json", "[1,\"二\"]"), jsonOnly, Error::None},
    };
    for (const ReplyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's results, since sendAndWait expects exactly one completion.
        completions = {};
        // Each case gets its own route, named after the case, so no earlier route can answer it.
        const QString path = QStringLiteral("/case/") + c.name;
        store.route(path, c.reply);
        HttpRequest post = request(path);
        post.acceptedContentTypes = c.accepted;

        const HttpResult result = sendAndWait(post);

        EXPECT_EQ(result.error, c.expected) << result.message.toStdString();
        if (c.expected == Error::HttpStatus) {
            EXPECT_EQ(result.httpStatus, c.reply.status);
        }
        if (c.expected != Error::None) {
            EXPECT_TRUE(result.json.isMissing()) << "a failure hands on no body";
        }
    }
}

// A redirect is followed, body and all, only where it stays on the request's origin: scheme, host and
// port. One that leads anywhere else fails, and the other place never hears of the request.
TEST_F(HttpClientTest, FollowsRedirectsWithinItsOriginOnly)
{
    TestStore elsewhere;
    elsewhere.route("/collect", json(R"({"status":0})"));
    QUrl otherHost(store.url("/collect"));
    // otherHost keeps the store's scheme and port but names the host localhost, reaching the same
    // server under another host name, so only the origin check can refuse it.
    otherHost.setHost(QStringLiteral("localhost"));
    store.route("/collect", json(R"({"status":0})"));
    store.route("/v2/cart", json(R"({"status":0,"result":"好"})"));
    struct Case {
        const char *name;
        int status;
        QString location;
        Error expected;
    };
    // The same-origin cases use 307 and 308, which keep method and body, so the followed request
    // must carry the POST parameters; either cross-origin case fails as Network.
    const std::vector<Case> cases{
        {"same origin", 307, store.url("/v2/cart"), Error::None},
        {"same origin, relative", 308, QStringLiteral("/v2/cart"), Error::None},
        {"another port", 307, elsewhere.url("/collect"), Error::Network},
        {"another host on the same port", 302, otherHost.toString(), Error::Network},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        completions = {};
        store.route("/cart", TestReply::redirect(c.status, c.location));
        HttpRequest post = request("/cart");
        post.parameters = json(R"({"token":"secret"})");
        // Counting the followed requests before each case shows that exactly one more arrives.
        const std::size_t followedBefore = store.requests("/v2/cart").size();

        const HttpResult result = sendAndWait(post);

        EXPECT_EQ(result.error, c.expected) << result.message.toStdString();
        if (c.expected == Error::None) {
            EXPECT_EQ(result.json, json(R"({"status":0,"result":"好"})"));
            ASSERT_EQ(store.requests("/v2/cart").size(), followedBefore + 1);
            EXPECT_EQ(store.lastRequest("/v2/cart").json.value_or(Value()), post.parameters);
        }
    }
    EXPECT_TRUE(elsewhere.requests("/collect").empty()) << "the body went to another port";
    EXPECT_TRUE(store.requests("/collect").empty()) << "the body went to another host";
}

TEST_F(HttpClientTest, TimesOutOnTheClockExactlyOnce)
{
    // The route never answers, so only the client's timeout can complete the request.
    store.route("/slow", TestReply::never());
    HttpRequest post = request("/slow");
    post.timeoutSeconds = 15.0;
    start(post);
    // Waiting until the server has the request makes sure the clock moves only after the request
    // has started.
    ASSERT_TRUE(store.waitForRequests("/slow"));

    // 14.9 of the 15 seconds pass without a result; 0.2 more crosses the limit, and the further 60
    // seconds show that the timeout fires only once.
    Clock::shared().advance(14.9);
    settle();
    EXPECT_TRUE(completions.results.empty());

    Clock::shared().advance(0.2);
    ASSERT_TRUE(pumpUntil([&] { return !completions.results.empty(); }));
    Clock::shared().advance(60);
    settle();
    ASSERT_EQ(completions.results.size(), 1u);
    EXPECT_EQ(completions.results[0].error, Error::TimedOut);
}

TEST_F(HttpClientTest, CancelCompletesOnceAndLaterOutcomesAreDropped)
{
    // The reply is delayed, so it is still pending when cancel() runs.
    store.route("/slow", TestReply::raw(200, "application/json", R"({"status":0})").delayed(150));
    std::shared_ptr<HttpClient::Handle> handle = start(request("/slow"));
    ASSERT_TRUE(store.waitForRequests("/slow"));

    // cancel() completes the request with Network, from the event loop rather than inside the
    // call; the second cancel() and the late reply add nothing.
    handle->cancel();
    EXPECT_TRUE(completions.results.empty()) << "the completion never runs inside cancel()";
    handle->cancel();
    Clock::shared().advance(120);
    pumpUntil([] { return false; }, 300);  // past the delayed answer

    ASSERT_EQ(completions.results.size(), 1u);
    EXPECT_EQ(completions.results[0].error, Error::Network);
}

TEST_F(HttpClientTest, ARequestCountsAsInFlightUntilItsCompletionHasRun)
{
    store.route("/fast", json(R"({"status":0})"));
    store.route("/slow", TestReply::raw(200, "application/json", R"({"status":0})").delayed(150));
    // Counts are compared with the number in flight before, not with zero.
    const int before = HttpClient::requestsInFlight();
    int seenByTheFastCompletion = -1;
    HttpClient().send(request("/fast"), [&seenByTheFastCompletion](const HttpResult &) {
        seenByTheFastCompletion = HttpClient::requestsInFlight();
    });
    start(request("/slow"));
    EXPECT_EQ(HttpClient::requestsInFlight(), before + 2);

    // The loop runs until both requests have left the count, which happens only after each
    // completion has run.
    ASSERT_TRUE(pumpUntil([before] { return HttpClient::requestsInFlight() == before; }));
    EXPECT_EQ(seenByTheFastCompletion, before + 2) << "a completion that runs still counts itself";
    EXPECT_EQ(completions.results.size(), 1u) << "the slow reply had been handled by then";
}

TEST_F(HttpClientTest, CancelAfterCompletionChangesNothing)
{
    store.route("/fast", json(R"({"status":0})"));
    std::shared_ptr<HttpClient::Handle> handle = start(request("/fast"));
    ASSERT_TRUE(pumpUntil([&] { return !completions.results.empty(); }));

    // A cancel after the completion has run neither adds a result nor changes the successful one.
    handle->cancel();
    settle();

    ASSERT_EQ(completions.results.size(), 1u);
    EXPECT_TRUE(completions.results[0].ok());
}

TEST_F(HttpClientTest, RefusesRepliesOverTheLimit)
{
    // The body is maxReplyBytes() plus four bytes of brackets and quotes, so it is just over the
    // limit.
    const QByteArray huge = "[\"" + QByteArray(HttpClient::maxReplyBytes(), 'x') + "\"]";
    TestReply declared = TestReply::raw(200, "application/json", huge);
    TestReply undeclared = declared;
    // Without a declared length the size cannot be refused from the headers, so the limit must
    // also hold while the body is read.
    undeclared.undeclaredLength = true;
    store.route("/declared", declared);
    store.route("/undeclared", undeclared);

    EXPECT_EQ(sendAndWait(request("/declared")).error, Error::TooLarge);
    completions = {};
    EXPECT_EQ(sendAndWait(request("/undeclared")).error, Error::TooLarge);
}

TEST_F(HttpClientTest, ReadsABodyThatEndsWithTheConnection)
{
    TestReply reply = TestReply::raw(200, "application/json", R"({"status":0})");
    // With no declared length, the body ends only when the server closes the connection.
    reply.undeclaredLength = true;
    store.route("/close", reply);

    EXPECT_EQ(sendAndWait(request("/close")).json, json(R"({"status":0})"));
}

TEST_F(HttpClientTest, OfflineFailsAtOnceWithoutTouchingTheNetwork)
{
    store.route("/home", json(R"({"status":0})"));
    // Forced offline, send() must not reach the server and must report Offline through the event
    // loop.
    platform::reachability::setForcedOffline(true);

    start(request("/home"));
    EXPECT_TRUE(completions.results.empty()) << "the completion never runs inside send()";
    ASSERT_TRUE(pumpUntil([&] { return !completions.results.empty(); }));
    settle();

    ASSERT_EQ(completions.results.size(), 1u);
    EXPECT_EQ(completions.results[0].error, Error::Offline);
    EXPECT_TRUE(completions.allOnMain);
    EXPECT_TRUE(store.requests("/home").empty());
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkFailure)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    // Listening on port 0 picks a free port, and closing it at once leaves a port nobody listens
    // on, so the connection is refused.
    closed.close();
    HttpRequest post;
    post.url = QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port));

    EXPECT_EQ(sendAndWait(post).error, Error::Network);
}

TEST_F(HttpClientTest, CompletionKeepsWhatItCapturedUntilItRuns)
{
    store.route("/slow", json(R"({"status":0})"));
    auto screen = std::make_shared<int>(7);
    std::weak_ptr<int> watch = screen;
    bool sawScreen = false;
    // The completion holds the last strong pointer to screen, so screen lives until the completion
    // has run and is freed after it.
    HttpClient().send(request("/slow"),
                      [screen, &sawScreen](const HttpResult &) { sawScreen = *screen == 7; });
    screen.reset();

    EXPECT_FALSE(watch.expired());
    ASSERT_TRUE(pumpUntil([&] { return sawScreen; }));
    // watch expires once the client lets go of the completion after calling it.
    EXPECT_TRUE(pumpUntil([&] { return watch.expired(); }));
}

// What the operator's terminal gets: one warning per failed request naming the method, the address
// without its query, the reason and the time taken; nothing for a request that went well, unless
// debugging of requests is switched on.
class HttpClientLogTest : public HttpClientTest {
protected:
    // One captured message: its level, its category name and its text.
    struct Line {
        QtMsgType type;
        QString category;
        QString text;
    };

    void SetUp() override
    {
        HttpClientTest::SetUp();
        lines().clear();
        // The handler is a captureless lambda, as a QtMessageHandler must be, so it stores lines
        // through the static lines() rather than through the fixture.
        m_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                const QString category = QLatin1String(context.category);
                if (category.startsWith(QLatin1String("ruva."))) lines().push_back({type, category, text});
            });
    }

    void TearDown() override
    {
        // Restores the previous handler and clears the filter rules, so debug output enabled in
        // one test does not carry into the next.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        HttpClientTest::TearDown();
    }

    // A function-local static that the handler can reach; SetUp clears it before each test.
    static std::vector<Line> &lines()
    {
        static std::vector<Line> captured;
        return captured;
    }

private:
    QtMessageHandler m_previous = nullptr;
};

TEST_F(HttpClientLogTest, AFailedRequestIsOneWarningWithoutItsQueryOrBody)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    store.route("/broken", TestReply::raw(500, "text/html", "<h1>secret-body</h1>"));
    const QString refusedAddress = QStringLiteral("http://127.0.0.1:%1/home/v4").arg(port);

    struct Case {
        const char *name;
        HttpRequest request;
        QString expected;
    };
    HttpRequest refused = request("/unused", HttpRequest::Method::Get);
    refused.url = QUrl(refusedAddress);
    refused.parameters = json(R"({"token":"secret-token"})");
    HttpRequest broken = request("/broken?token=secret-token");
    broken.parameters = json(R"({"password":"secret-password"})");
    // The refused request carries a token in its parameters; the broken one has a token in its
    // query and a password in its body. The reason is the socket error's name for one and "HTTP
    // status 500" for the other, and neither line may show a query or a secret.
    for (const Case &c :
         {Case{"refused", refused, "GET " + refusedAddress + " failed: ConnectionRefusedError"},
          Case{"HTTP 500", broken, "POST " + store.url("/broken") + " failed: HTTP status 500"}}) {
        SCOPED_TRACE(c.name);
        lines().clear();
        completions = {};
        sendAndWait(c.request);

        ASSERT_EQ(lines().size(), 1u);
        const Line &line = lines().front();
        EXPECT_EQ(line.type, QtWarningMsg);
        EXPECT_EQ(line.category, QStringLiteral("ruva.http"));
        EXPECT_TRUE(line.text.startsWith(c.expected)) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(QRegularExpression(QStringLiteral("after \\d+ ms$"))))
            << line.text.toStdString();
        EXPECT_FALSE(line.text.contains(QStringLiteral("secret"))) << line.text.toStdString();
    }
}

TEST_F(HttpClientLogTest, ASuccessfulRequestIsLoggedOnlyWhenRequestDebuggingIsOn)
{
    store.route("/fine", json(R"({"status":0})"));
    sendAndWait(request("/fine"));
    EXPECT_TRUE(lines().empty());

    // Once debug output is enabled for the http category, a success gives one debug line with
    // method, address, status and time.
    QLoggingCategory::setFilterRules(QStringLiteral("ruva.http.debug=true"));
    completions = {};
    sendAndWait(request("/fine"));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines().front().type, QtDebugMsg);
    EXPECT_TRUE(lines().front().text.startsWith("POST " + store.url("/fine") + " 200 in "))
        << lines().front().text.toStdString();
}

}  // namespace
