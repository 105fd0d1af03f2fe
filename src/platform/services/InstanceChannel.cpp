/*
 * Lets only one process serve per data folder. A lock file decides who serves, and a local socket
 * named from a hash of the key carries requests. listen() takes the lock, clears a leftover socket
 * and serves. accept() checks each peer's user id and arms a time-out, and read() takes one
 * length-prefixed frame, answers with one line and hands an accepted JSON object to the receiver.
 * post() connects as a client, sends the frame once connected and reports the server's line when
 * it disconnects; send() waits for that report in a local event loop bounded by a time-out.
 */
#include "platform/services/InstanceChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/services/AppInfo.h"

namespace platform {
namespace {

// Size of the big-endian length that precedes each message.
constexpr int kHeaderBytes = 4;

// Whether the process at the other end of `socket` runs as this user.
bool peerIsThisUser(const QLocalSocket &socket)
{
    // SO_PEERCRED gives the connecting process's user id; if the call fails, the peer counts as
    // another user.
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == geteuid();
}

void answer(QLocalSocket *socket, const QByteArray &line)
{
    // The sender reads this line when its disconnected signal fires.
    socket->write(line + '\n');
    socket->disconnectFromServer();
}

QString tooLarge()
{
    // With 64 * 1024 bytes this reads "larger than 64 KB".
    return QStringLiteral("the message is larger than %1 KB").arg(InstanceChannel::maxMessageBytes / 1024);
}

QByteArray frame(const QByteArray &message)
{
    QByteArray header(kHeaderBytes, '\0');
    // A 300-byte message gets the header 00 00 01 2C.
    qToBigEndian<quint32>(quint32(message.size()), header.data());
    return header + message;
}

}  // namespace

InstanceChannel::InstanceChannel(const QString &key)
{
    // The absolute path makes a relative and an absolute name of the same folder lead to the same
    // socket.
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(key).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Only the first 16 hex digits (8 bytes) of the digest go into the name, as in "ruva-<16
    // digits>.socket".
    m_path = QDir(folder).filePath(
        QStringLiteral("%1-%2.socket")
            .arg(QLatin1String(AppInfo::name), QString::fromLatin1(digest.toHex().left(16))));
}

InstanceChannel::~InstanceChannel()
{
    // The socket goes before the lock, so a client that starts meanwhile finds neither or both.
    m_server.reset();
}

QString InstanceChannel::refusal(const QByteArray &bytes)
{
    // The size is checked before parsing, so oversized input is never parsed.
    if (bytes.size() > maxMessageBytes) return tooLarge();
    const std::optional<Value> message = Value::fromJson(bytes);
    // Invalid JSON and top-level arrays or scalars are all refused.
    if (!message || !message->isObject()) return QStringLiteral("the message is not a JSON object");
    return {};
}

bool InstanceChannel::listen(Receiver receiver, QString *error)
{
    // The lock, not the socket, decides who runs: the server takes its socket over any file in the way.
    // A lock left by a client that died is stale and taken over.
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    // A timeout of 0 tries once without waiting.
    if (!m_lock->tryLock(0)) {
        if (error) *error = QStringLiteral("%1: another client runs on this data folder").arg(m_path);
        // A process that does not serve holds no lock.
        m_lock.reset();
        return false;
    }
    m_receiver = std::move(receiver);
    m_server = std::make_unique<QLocalServer>();
    // The socket file is made accessible to its owner only.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Removing a leftover socket is done only while holding the lock, so it never removes a live
    // server's socket.
    QLocalServer::removeServer(m_path);
    if (!m_server->listen(m_path)) {
        if (error) *error = QStringLiteral("%1: %2").arg(m_path, m_server->errorString());
        m_server.reset();
        m_lock.reset();
        return false;
    }
    // The server is the context object, so this connection ends when m_server is destroyed.
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] { accept(); });
    return true;
}

void InstanceChannel::accept()
{
    // All pending connections are drained, since one newConnection signal may stand for several.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Every socket is freed once it disconnects, and answer() disconnects it, so each answered
        // socket ends up deleted.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            answer(socket, "refused: another user's client");
            continue;
        }
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { read(socket); });
        const QPointer<QLocalSocket> guarded(socket);
        // Aborts a peer still connected after the read time-out; the QPointer covers a socket that
        // was already answered and deleted.
        Clock::shared().schedule(kReadTimeoutSeconds, [guarded] {
            if (guarded && guarded->state() == QLocalSocket::ConnectedState) guarded->abort();
        });
        // Bytes may have arrived before readyRead was connected, so they are read now.
        read(socket);
    }
}

void InstanceChannel::read(QLocalSocket *socket)
{
    // peek() leaves the header in place until the whole frame is there; each readyRead calls
    // read() again.
    if (socket->bytesAvailable() < kHeaderBytes) return;
    const quint32 length = qFromBigEndian<quint32>(socket->peek(kHeaderBytes).constData());
    // An announced length over the limit is refused at once, without waiting for its body; the
    // bytes received so far are discarded.
    if (length > maxMessageBytes) {
        socket->readAll();
        answer(socket, "refused: " + tooLarge().toUtf8());
        return;
    }
    // A length of 300 waits for 304 bytes in all.
    if (socket->bytesAvailable() < kHeaderBytes + qint64(length)) return;
    socket->read(kHeaderBytes);
    const QByteArray bytes = socket->read(length);
    const QString why = refusal(bytes);
    if (!why.isEmpty()) {
        answer(socket, "refused: " + why.toUtf8());
        return;
    }
    // The answer is written before the receiver runs.
    answer(socket, "ok");
    // Parses again; dereferencing is sound because refusal() has just accepted these bytes as a
    // JSON object.
    if (m_receiver) m_receiver(*Value::fromJson(bytes));
}

void InstanceChannel::post(const Value &message, Sent sent)
{
    auto *socket = new QLocalSocket;
    // Only the first of an error and a disconnect reports, and deletes the socket.
    auto reported = std::make_shared<bool>(false);
    const auto report = [socket, sent = std::move(sent), reported](Handover handover, const QString &text) {
        if (*reported) return;
        *reported = true;
        socket->deleteLater();
        // `sent` runs through dispatch::toMain, on the main thread.
        dispatch::toMain([sent, handover, text] {
            if (sent) sent(handover, text);
        });
    };
    QObject::connect(socket, &QLocalSocket::connected, socket,
                     [socket, message] { socket->write(frame(message.toJson())); });
    QObject::connect(
        socket, &QLocalSocket::errorOccurred, socket, [report](QLocalSocket::LocalSocketError error) {
            // Other errors report nothing here; the disconnected handler reports them.
            if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError) {
                report(Handover::NoInstance, QStringLiteral("no client is running"));
            }
        });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, report] {
        // An empty line means the server closed without answering, for example after the read
        // time-out.
        const QString line = QString::fromUtf8(socket->readAll()).trimmed();
        // Anything but exactly "ok" counts as Refused, and the server's line is passed on as the
        // text.
        report(line == QLatin1String("ok") ? Handover::Delivered : Handover::Refused,
               line.isEmpty() ? QStringLiteral("refused: no answer") : line);
    });
    socket->connectToServer(m_path);
}

InstanceChannel::Handover InstanceChannel::send(const Value &message, QString *answerText, int timeoutMs)
{
    struct Outcome {
        bool done = false;
        Handover handover = Handover::Refused;
        QString text;
    };
    // Shared: an answer after the time-out must find it still there.
    const auto outcome = std::make_shared<Outcome>();
    // This text and the default Refused stand if the time-out quits the loop first.
    outcome->text = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
    QEventLoop loop;
    const QPointer<QEventLoop> waiting(&loop);
    // The callback can run after send() has returned; the QPointer is null then and `outcome` is
    // still alive.
    post(message, [outcome, waiting](Handover handover, const QString &text) {
        *outcome = {true, handover, text};
        if (waiting) waiting->quit();
    });
    // schedule() takes seconds: 5000 ms gives 5.0.
    const Clock::TaskId timeout = Clock::shared().schedule(timeoutMs / 1000.0, [waiting] {
        if (waiting) waiting->quit();
    });
    if (!outcome->done) loop.exec();
    // The time-out is cancelled so it does not fire after send() returns.
    Clock::shared().cancel(timeout);
    if (answerText) *answerText = outcome->text;
    return outcome->handover;
}

}  // namespace platform
