#pragma once

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

#include "local-store/RawConnection.h"

// Calls to a store on loopback, each from an address of the loopback network of its own choosing and on a
// connection of its own, as many clients (or one stranger on many addresses) make them: sent all at once
// by answers(), which waits for every answer.
class AddressCrowd {
public:
    explicit AddressCrowd(quint16 port) : m_port(port) {}

    void post(const QString &from, const QString &path, const QJsonDocument &body)
    {
        const QByteArray bytes = body.toJson(QJsonDocument::Compact);
        add(from, requestHead("POST", path.toUtf8(), m_port,
                              "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                                  QByteArray::number(bytes.size()) + "\r\n") +
                      bytes);
    }

    // `pathAndQuery` encoded as it goes on the wire.
    void get(const QString &from, const QString &pathAndQuery)
    {
        add(from, requestHead("GET", pathAndQuery.toUtf8(), m_port, "Connection: close\r\n"));
    }

    // Sends every call not sent yet, at once; the JSON answers of all calls so far, in their order.
    std::vector<QJsonObject> answers()
    {
        for (; m_sent < m_calls.size(); ++m_sent) m_calls[m_sent].connection->send(m_calls[m_sent].request);
        std::vector<QJsonObject> answers;
        for (Call &call : m_calls) {
            if (call.answer.isEmpty()) call.answer = call.connection->readUntilClosed(30'000);
            answers.push_back(
                QJsonDocument::fromJson(call.answer.mid(call.answer.indexOf("\r\n\r\n") + 4)).object());
        }
        return answers;
    }

    // One call from `from`, on its own; its answer.
    static QJsonObject postFrom(quint16 port, const QString &from, const QString &path,
                                const QJsonDocument &body)
    {
        AddressCrowd one(port);
        one.post(from, path, body);
        return one.answers().front();
    }

private:
    struct Call {
        std::unique_ptr<RawConnection> connection;
        QByteArray request;
        QByteArray answer;
    };

    void add(const QString &from, const QByteArray &request)
    {
        m_calls.push_back({std::make_unique<RawConnection>(m_port, QHostAddress(from)), request, {}});
    }

    quint16 m_port;
    std::vector<Call> m_calls;
    size_t m_sent = 0;
};
