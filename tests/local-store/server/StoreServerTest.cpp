#include "server/StoreServer.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "local-store/RawConnection.h"

namespace {

using namespace std::chrono_literals;

// A clock for the store's connections that moves only when the test moves it.
class ManualConnectionClock : public ConnectionClock {
public:
    Time now() const override { return m_start + m_passed.load(); }
    void advance(std::chrono::milliseconds by) { m_passed = m_passed.load() + by; }

protected:
    int longestSleepMs() const override { return 5; }

private:
    Time m_start = std::chrono::steady_clock::now();
    std::atomic<std::chrono::milliseconds> m_passed{0ms};
};

// A server whose one call answers with what it read, on short time limits.
class StoreServerTest : public ::testing::Test {
protected:
    void start(StoreServer::Limits limits,
               std::shared_ptr<const ConnectionClock> clock = std::make_shared<ConnectionClock>())
    {
        server.reset();
        server = std::make_unique<StoreServer>(
            [](const StoreRequest &request) {
                return StoreReply::success({{QStringLiteral("path"), request.path},
                                            {QStringLiteral("body"), request.body.toObject()}});
            },
            limits, std::move(clock));
        port = server->listenOnLoopback(0);
        ASSERT_NE(port, 0);
    }

    static StoreServer::Limits quick()
    {
        StoreServer::Limits limits;
        limits.requestTime = 300ms;
        limits.idleTime = 300ms;
        return limits;
    }

    QByteArray jsonRequest(const QByteArray &body, const QByteArray &extra = {}) const
    {
        return requestHead("POST", "/echo", port,
                           "Content-Type: application/json\r\nContent-Length: " +
                               QByteArray::number(body.size()) + "\r\n" + extra) +
               body;
    }

    // A server whose connections' limits are measured by a clock the test moves (manualClock), with
    // `limits` but for the idle time, which only the cap cuts short.
    void startOnManualClock(StoreServer::Limits limits)
    {
        manualClock = std::make_shared<ManualConnectionClock>();
        limits.idleTime = 60s;
        start(limits, manualClock);
    }

    // A request answered on a connection opened after everything the test sent so far: by then the
    // store has seen every connection that came before it, and the first byte of every head sent.
    void settle() const
    {
        RawConnection last(port, QHostAddress(QStringLiteral("127.0.0.250")));
        last.send(requestHead("GET", "/settle", port, "Connection: close\r\n"));
        EXPECT_EQ(last.status(), 200);
        last.readUntilClosed();
    }

    // Four slow connections beside a shopper on 127.0.0.1: each from an address of its own against the
    // whole cap, or all from the shopper's address against one address's cap.
    struct SlowCrowd {
        const char *name;
        size_t maxConnections;
        size_t maxPerAddress;
        bool fromTheShoppersAddress;
    };
    static constexpr SlowCrowd kSlowCrowds[] = {
        {"from many addresses", 4, 32, false},
        {"from the shopper's own address", 64, 4, true},
    };
    const QHostAddress shopper{QStringLiteral("127.0.0.1")};

    // Starts a server on the manual clock with the crowd's caps and opens its connections, the i-th
    // sending start(i) as it opens; the first begins 100 ms before the others.
    std::vector<std::unique_ptr<RawConnection>> openSlowCrowd(const SlowCrowd &crowd,
                                                              const std::function<QByteArray(int i)> &start)
    {
        StoreServer::Limits limits;
        limits.maxConnections = crowd.maxConnections;
        limits.maxConnectionsPerAddress = crowd.maxPerAddress;
        startOnManualClock(limits);
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < 4; ++i) {
            const QHostAddress from = crowd.fromTheShoppersAddress
                                          ? shopper
                                          : QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1));
            slow.push_back(std::make_unique<RawConnection>(port, from));
            slow.back()->send(start(i));
            if (i == 0) {
                settle();
                manualClock->advance(100ms);
            }
        }
        return slow;
    }

    // A newcomer from the shopper's address that sends its request at once is served, and the first of
    // `slow` makes room for it; the others stay.
    void expectNewcomerTakesThePlaceOfTheFirst(const std::vector<std::unique_ptr<RawConnection>> &slow)
    {
        RawConnection newcomer(port, shopper);
        newcomer.send(jsonRequest("{}"));
        EXPECT_EQ(newcomer.status(), 200);
        slow.front()->readUntilClosed();
        EXPECT_TRUE(slow.front()->closed());
        for (size_t i = 1; i < slow.size(); ++i) EXPECT_FALSE(slow[i]->closed()) << i;
    }

    std::unique_ptr<StoreServer> server;
    quint16 port = 0;
    std::shared_ptr<ManualConnectionClock> manualClock;
};

TEST_F(StoreServerTest, ConnectionsThatDoNotDeliverARequestInTimeAreClosed)
{
    ASSERT_NO_FATAL_FAILURE(start(quick()));
    struct Case {
        const char *name;
        QByteArray sent;
        int status;  // the answer before the store closes; 0 for none
    };
    const Case cases[] = {
        {"a connection that says nothing", {}, 0},
        {"a head that stops halfway", "POST /echo HTTP/1.1\r\nHost: 127.0.0.1:", 400},
        {"a body that stops short", jsonRequest("{\"a\": 1}").chopped(3), 408},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection connection(port);
        connection.send(c.sent);
        const QByteArray received = connection.readUntilClosed(5000);
        EXPECT_TRUE(connection.closed());
        EXPECT_EQ(received.isEmpty() ? 0 : received.mid(9, 3).toInt(), c.status);
    }
}

TEST_F(StoreServerTest, BodiesPastTheLimitAreRefusedBeforeTheyArrive)
{
    StoreServer::Limits limits = quick();
    limits.requestTime = 10s;  // the refusal must not wait for the body
    limits.maxJsonBytes = 1000;
    ASSERT_NO_FATAL_FAILURE(start(limits));
    const QByteArray tooLong = "Content-Type: application/json\r\nContent-Length: 1001\r\n";
    for (const QByteArray &extra : {tooLong, tooLong + "Expect: 100-continue\r\n"}) {
        SCOPED_TRACE(extra.toStdString());
        RawConnection connection(port);
        connection.send(requestHead("POST", "/echo", port, extra) + "{\"partOf\": ");
        EXPECT_EQ(connection.status(), 413) << "no 100 Continue first, and no waiting for the rest";
        connection.readUntilClosed();
        EXPECT_TRUE(connection.closed());
    }

    RawConnection within(port);
    within.send(jsonRequest("{\"a\":\"" + QByteArray(1000 - 8, 'x') + "\"}"));
    EXPECT_EQ(within.status(), 200);
}

// A body's length is read one way only: a length a sender and the store could read apart (an empty
// one, one with a character beside the digits that is not a space or a tab) is refused, never taken
// for no body or for the digits alone.
TEST_F(StoreServerTest, ABodyLengthThatCanBeReadTwoWaysIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(start(quick()));
    const QByteArray body = "{\"a\":1}";
    struct Case {
        const char *name;
        QByteArray length;  // the Content-Length header's value, as sent
        int status;
    };
    const Case cases[] = {
        {"digits", "7", 200},
        {"digits after spaces and a tab", " \t 7", 200},
        {"empty", "", 400},
        {"digits then a vertical tab", "7\v", 400},
        {"a vertical tab then digits", "\v7", 400},
        {"digits then a form feed", "7\f", 400},
        {"digits written as an escape", "%37", 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection connection(port);
        connection.send(requestHead("POST", "/echo", port,
                                    "Content-Type: application/json\r\nContent-Length:" + c.length + "\r\n") +
                        body);
        EXPECT_EQ(connection.status(), c.status);
    }
}

TEST_F(StoreServerTest, RequestsSentBackToBackOnOneConnectionAreAnsweredInTurn)
{
    ASSERT_NO_FATAL_FAILURE(start(quick()));
    RawConnection connection(port);
    connection.send(jsonRequest("{\"n\":1}") + jsonRequest("{\"n\":2}") +
                    requestHead("GET", "/last", port, "Connection: close\r\n"));
    const QByteArray received = connection.readUntilClosed();
    EXPECT_EQ(received.count("HTTP/1.1 200"), 3);
    const qsizetype first = received.indexOf("{\"n\":1}");
    const qsizetype second = received.indexOf("{\"n\":2}");
    EXPECT_TRUE(first > 0 && second > first && received.indexOf("/last") > second) << received.toStdString();
}

TEST_F(StoreServerTest, OverTheCapTheLongestSilentConnectionsMakeRoom)
{
    StoreServer::Limits limits = quick();
    limits.idleTime = 60s;  // only the cap closes anything here
    limits.maxConnections = 4;
    ASSERT_NO_FATAL_FAILURE(start(limits));
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 6; ++i) silent.push_back(std::make_unique<RawConnection>(port));
    EXPECT_TRUE(pumpUntil([&] { return silent[0]->closed() && silent[1]->closed(); }));

    RawConnection caller(port);
    caller.send(jsonRequest("{}"));
    EXPECT_EQ(caller.status(), 200) << "a newcomer is served while silent ones wait";
    EXPECT_TRUE(pumpUntil([&] { return silent[2]->closed(); }));
    for (size_t i = 3; i < silent.size(); ++i) EXPECT_FALSE(silent[i]->closed()) << i;
}

TEST_F(StoreServerTest, OneAddressCannotTakeTheRoomOfTheOthers)
{
    StoreServer::Limits limits = quick();
    limits.requestTime = 60s;  // bodies that never come keep their connections for the whole test
    limits.idleTime = 60s;
    limits.maxConnections = 8;
    limits.maxConnectionsPerAddress = 3;
    ASSERT_NO_FATAL_FAILURE(start(limits));

    // Silent connections over the address's share: its longest silent make room, as over the whole cap.
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 5; ++i)
        silent.push_back(std::make_unique<RawConnection>(port, QHostAddress(QStringLiteral("127.0.0.3"))));
    EXPECT_TRUE(pumpUntil([&] { return silent[0]->closed() && silent[1]->closed(); }));
    for (size_t i = 2; i < silent.size(); ++i) EXPECT_FALSE(silent[i]->closed()) << i;

    // Requests whose bodies never come: a newcomer of their address takes the place of the one that
    // began first, and another address is served as if they were not there.
    const QHostAddress stranger(QStringLiteral("127.0.0.1"));
    const QByteArray waitsForItsBody =
        requestHead("POST", "/echo", port,
                    "Content-Type: application/json\r\nContent-Length: 10\r\nExpect: 100-continue\r\n");
    std::vector<std::unique_ptr<RawConnection>> stalling;
    for (int i = 0; i < 3; ++i) {
        stalling.push_back(std::make_unique<RawConnection>(port, stranger));
        stalling.back()->send(waitsForItsBody);
        EXPECT_EQ(stalling.back()->status(), 100) << i;
    }
    RawConnection oneTooMany(port, stranger);
    EXPECT_TRUE(pumpUntil([&] { return stalling[0]->closed(); }));
    for (int i = 0; i < 3; ++i) {
        RawConnection shopper(port, QHostAddress(QStringLiteral("127.0.0.2")));
        shopper.send(jsonRequest("{}"));
        EXPECT_EQ(shopper.status(), 200) << i;
    }
    EXPECT_FALSE(oneTooMany.closed());
    for (size_t i = 1; i < stalling.size(); ++i) EXPECT_FALSE(stalling[i]->closed()) << i;
}

// A head trickled in is closed once it falls behind its pace (a second, and a second more for each KB
// of it that came) or once its whole time (five seconds) is up, whichever comes first.
TEST_F(StoreServerTest, AHeadMustKeepUpWithItsPaceAndArriveWithinItsTime)
{
    struct Case {
        const char *name;
        int lineBytes;  // of each header line, sent a second apart
        int seconds;
        bool ends;  // the empty line that ends the head follows
    };
    const Case cases[] = {
        {"a short line a second falls behind", 30, 2, false},
        {"two KB a second keeps up but runs out of time", 2000, 5, false},
        {"two KB a second, ended within the time", 2000, 4, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startOnManualClock({}));
        RawConnection trickler(port);
        trickler.send("GET /echo HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n");
        settle();
        for (int second = 0; second < c.seconds; ++second) {
            trickler.send("X-Line: " + QByteArray(c.lineBytes - 10, 'x') + "\r\n");
            manualClock->advance(1s);
        }
        if (c.ends) {
            trickler.send("\r\n");
            EXPECT_EQ(trickler.status(), 200);
            EXPECT_FALSE(trickler.closed());
        } else {
            trickler.readUntilClosed();
            EXPECT_TRUE(trickler.closed());
        }
    }
}

// With a cap full of connections trickling their heads in, a newcomer that sends its head at once is
// served, and the trickler that began first (and has sent the least) makes room for it.
TEST_F(StoreServerTest, ANewcomerOverTheCapTakesThePlaceOfATrickler)
{
    for (const SlowCrowd &crowd : kSlowCrowds) {
        SCOPED_TRACE(crowd.name);
        const QByteArray requestLine = "GET /echo HTTP/1.1\r\n";
        std::vector<std::unique_ptr<RawConnection>> tricklers = openSlowCrowd(crowd, [&](int i) {
            return i == 0 ? requestLine : requestLine + "X-Slow: " + QByteArray(100, 'x') + "\r\n";
        });
        manualClock->advance(500ms);
        expectNewcomerTakesThePlaceOfTheFirst(tricklers);
    }
}

// With the cap full of connections whose requests are still arriving after a while, however much of
// them came and however well they keep their pace, a newcomer that sends its request at once is served,
// and the connection whose request began first makes room for it.
TEST_F(StoreServerTest, ANewcomerOverTheCapTakesThePlaceOfTheRequestArrivingLongest)
{
    struct Kind {
        const char *name;
        QByteArray start;      // sent after the request line and the host as the connection opens
        QByteArray aSecond;    // sent each second after
        bool waitsForItsBody;  // the head is whole: the store says it may send the body
    };
    const Kind kinds[] = {
        {"a long head sent at once and never ended", "X-Long: " + QByteArray(3000, 'x') + "\r\n", {}, false},
        {"a whole head, then a body trickled in",
         "Content-Type: application/json\r\nContent-Length: 1000\r\nExpect: 100-continue\r\n\r\n", "[1,",
         true},
        {"a head just ahead of its pace", {}, "X-Paced: " + QByteArray(1300 - 11, 'x') + "\r\n", false},
    };
    for (const Kind &kind : kinds) {
        for (const SlowCrowd &crowd : kSlowCrowds) {
            SCOPED_TRACE(std::string(kind.name) + ", " + crowd.name);
            std::vector<std::unique_ptr<RawConnection>> slow = openSlowCrowd(crowd, [&](int) {
                return "POST /echo HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n" +
                       kind.start;
            });
            for (const auto &connection : slow) {
                if (kind.waitsForItsBody) {
                    EXPECT_EQ(connection->status(), 100);
                }
            }
            for (int second = 0; second < 2; ++second) {
                for (const auto &connection : slow) connection->send(kind.aSecond);
                manualClock->advance(1s);
            }
            expectNewcomerTakesThePlaceOfTheFirst(slow);
        }
    }
}

}  // namespace
