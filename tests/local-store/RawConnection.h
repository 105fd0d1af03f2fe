#pragma once

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

#include "support/Pump.h"

// A bare TCP connection to a store on loopback, for what a well-behaved client never sends: a head
// that lies, a body that never comes, a connection that stays silent. Waits pump the event loop, so a
// store served from it is served meanwhile.
class RawConnection {
public:
    // From `from`, any address of the loopback network (127.0.0.2 ... stand for other clients).
    explicit RawConnection(quint16 port, const QHostAddress &from = QHostAddress(QHostAddress::LocalHost))
        : m_socket(std::make_unique<QTcpSocket>())
    {
        EXPECT_TRUE(m_socket->bind(from)) << from.toString().toStdString();
        m_socket->connectToHost(QStringLiteral("127.0.0.1"), port);
        EXPECT_TRUE(pumpUntil([this] { return m_socket->state() == QAbstractSocket::ConnectedState; }))
            << "no connection to port " << port;
    }

    // Sent at once, not when the event loop next runs: a test may move a clock the store reads next.
    void send(const QByteArray &bytes)
    {
        m_socket->write(bytes);
        m_socket->flush();
    }

    // What arrived until the store closed the connection, or until `timeoutMs`.
    QByteArray readUntilClosed(int timeoutMs = 5000)
    {
        pumpUntil([this] { return closed(); }, timeoutMs);
        return m_received += m_socket->readAll();
    }

    // The first answer's status, once its status line arrived within `timeoutMs`; 0 without one.
    int status(int timeoutMs = 5000)
    {
        pumpUntil(
            [this] {
                m_received += m_socket->readAll();
                return m_received.contains("\r\n") || closed();
            },
            timeoutMs);
        return m_received.startsWith("HTTP/1.") ? m_received.mid(9, 3).toInt() : 0;
    }

    bool closed() const { return m_socket->state() == QAbstractSocket::UnconnectedState; }

private:
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_received;
};

// A request head as a client would write it to the store on `port`, with `extra` header lines.
inline QByteArray requestHead(const QByteArray &method, const QByteArray &path, quint16 port,
                              const QByteArray &extra = {})
{
    return method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n" + extra +
           "\r\n";
}
