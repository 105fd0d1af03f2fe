#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include "platform/foundation/Value.h"

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace platform {

// One running client per data folder. A later start hands its request (a URL to open, a push payload)
// to the running client over a local socket and ends. The socket lies in the user's runtime folder and
// only its owner may connect; the running client checks each peer's user id too, and takes nothing but
// one JSON object of at most maxMessageBytes.
//
// On the wire: the message's length (4 bytes, big-endian), then the message; the answer is one line,
// "ok" or "refused: <why>".
class InstanceChannel {
public:
    static constexpr qint64 maxMessageBytes = 64 * 1024;
    // A peer that has not sent its whole message this long after connecting is dropped.
    static constexpr double kReadTimeoutSeconds = 5;

    enum class Handover { Delivered, NoInstance, Refused };
    using Receiver = std::function<void(const Value &message)>;
    using Sent = std::function<void(Handover handover, const QString &answer)>;

    // `key` tells clients apart (the data folder): the socket's name derives from it.
    explicit InstanceChannel(const QString &key);
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel &) = delete;
    InstanceChannel &operator=(const InstanceChannel &) = delete;

    QString socketPath() const { return m_path; }

    // Becomes the running client: `receiver` gets every accepted message, on the main thread. What a
    // client that died left behind is taken over. False, with *error, when another client runs on the
    // same data folder or the socket cannot be had.
    bool listen(Receiver receiver, QString *error = nullptr);

    // Hands `message` to the running client and waits for its answer (at most `timeoutMs`).
    Handover send(const Value &message, QString *answer, int timeoutMs = 5000);
    // The same without waiting: `sent` runs once, on the main thread, in a later turn of the event loop.
    // A client can reach itself this way.
    void post(const Value &message, Sent sent);

    // Why `bytes` would be refused as a message ("" when they would not).
    static QString refusal(const QByteArray &bytes);

private:
    void accept();
    void read(QLocalSocket *socket);

    QString m_path;
    Receiver m_receiver;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

}  // namespace platform
