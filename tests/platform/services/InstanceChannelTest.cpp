/*
 * Tests InstanceChannel, which lets a later start hand a JSON object to a client already running
 * on the same data folder over a local socket. Before each test the fixture's `running` channel
 * listens and collects what it receives. postRaw speaks the wire format directly to probe
 * refusals: a four-byte big-endian length, then the payload, answered with one text line.
 */
#include "platform/services/InstanceChannel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include "support/Pump.h"

using platform::InstanceChannel;
using platform::Value;

namespace {

class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(running.listen([this](const Value &message) { received.push_back(message); }));
    }

    // Posts raw bytes with a length header claiming `length`, and returns the running client's answer.
    QString postRaw(quint32 length, const QByteArray &bytes)
    {
        QLocalSocket socket;
        socket.connectToServer(running.socketPath());
        EXPECT_TRUE(socket.waitForConnected(2000));
        QByteArray header(4, '\0');
        qToBigEndian<quint32>(length, header.data());
        socket.write(header + bytes);
        socket.flush();
        QByteArray answer;
        // Reads until the answer ends in a newline or the other side hangs up, so an answer
        // followed by a closed connection is still returned.
        pumpUntil([&] {
            answer += socket.readAll();
            return answer.endsWith('\n') || socket.state() == QLocalSocket::UnconnectedState;
        });
        // trimmed drops the newline, so callers can compare "ok" or the "refused: " prefix
        // directly.
        return QString::fromUtf8(answer).trimmed();
    }

    QTemporaryDir dataFolder;
    // Declared after dataFolder because members are built in declaration order, and the channel
    // needs the folder's path.
    InstanceChannel running{dataFolder.path()};
    std::vector<Value> received;
};

TEST_F(InstanceChannelTest, ALaterStartHandsItsMessageToTheRunningOne)
{
    Value message;
    message.insert(QStringLiteral("openURL"), QStringLiteral("ruvaPort://safepay/?result=success"));
    QString answer;
    InstanceChannel later(dataFolder.path());
    // received is checked right after send returns, so the running channel's handler has already
    // run by then.
    EXPECT_EQ(later.send(message, &answer), InstanceChannel::Handover::Delivered);
    EXPECT_EQ(answer, QStringLiteral("ok"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], message);

    // Only the owner may open the socket.
    EXPECT_EQ(QFile::permissions(running.socketPath()) &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
}

TEST_F(InstanceChannelTest, MessagesThatAreTooLargeOrNotAnObjectAreRefused)
{
    // One byte over maxMessageBytes, with the header stating the true length, so the refusal comes
    // from the header before the body is read.
    const QByteArray large(InstanceChannel::maxMessageBytes + 1, 'x');
    const struct {
        const char *name;
        quint32 length;
        QByteArray bytes;
    } rows[] = {
        {"over 64 KB, refused before it is read", quint32(large.size()), large},
        {"not JSON", 5, "hello"},
        {"JSON but not an object", 7, "[1,2,3]"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Every row must get an answer beginning "refused: " rather than a dropped connection with
        // no text.
        EXPECT_TRUE(postRaw(row.length, row.bytes).startsWith(QStringLiteral("refused: ")));
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(InstanceChannelTest, NoRunningClientAndASocketLeftBehind)
{
    QTemporaryDir otherFolder;
    InstanceChannel nobody(otherFolder.path());
    QString answer;
    // A folder where nobody listens gives NoInstance even for an empty object.
    EXPECT_EQ(nobody.send(Value(Value::Object{}), &answer), InstanceChannel::Handover::NoInstance);

    // A second client on the same folder cannot take the socket from a running one ...
    InstanceChannel second(dataFolder.path());
    EXPECT_FALSE(second.listen({}));
    // ... but takes over what a client that died left behind.
    QFile stale(nobody.socketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_TRUE(nobody.listen({}));
}

}  // namespace
