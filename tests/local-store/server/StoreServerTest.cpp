#include "server/StoreServer.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <memory>
#include <vector>

#include "local-store/RawConnection.h"

namespace {

using namespace std::chrono_literals;

// A server whose one call answers with what it read, on short time limits.
class StoreServerTest : public ::testing::Test {
protected:
    void start(StoreServer::Limits limits)
    {
        server = std::make_unique<StoreServer>(
            [](const StoreRequest &request) {
                return StoreReply::success({{QStringLiteral("path"), request.path},
                                            {QStringLiteral("body"), request.body.toObject()}});
            },
            limits);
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

    std::unique_ptr<StoreServer> server;
    quint16 port = 0;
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

    // Requests whose bodies never come are all being served: a newcomer of their address is the one
    // that goes, and another address is served as if they were not there.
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
    EXPECT_TRUE(pumpUntil([&] { return oneTooMany.closed(); }));
    for (int i = 0; i < 3; ++i) {
        RawConnection shopper(port, QHostAddress(QStringLiteral("127.0.0.2")));
        shopper.send(jsonRequest("{}"));
        EXPECT_EQ(shopper.status(), 200) << i;
    }
    for (const auto &connection : stalling) EXPECT_FALSE(connection->closed());
}

}  // namespace
