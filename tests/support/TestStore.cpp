/*
 * A small HTTP/1.1 server on a loopback port that the system picks, serving either on the caller's
 * thread or on a thread of its own. Each connection's bytes are buffered until the head and the
 * body its Content-Length declares have arrived; they are then parsed into a RecordedRequest
 * (path, query items, headers, JSON, multipart parts), kept in the request list, and answered by
 * the responder routed for that path and method. The reply can be delayed or withheld, and the
 * connection is closed after it. The route table and the request list are touched from both the
 * test's thread and the server's thread, so every access takes m_lock.
 */
#include "support/TestStore.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include "support/Pump.h"

namespace {

// '+' becomes a space before percent-decoding, so "a+b%2B" gives "a b+"; decoding first would turn
// an encoded plus into a space.
QString decodeComponent(QByteArray encoded)
{
    encoded.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

// Empty pairs, as in "a=1&&b=2", are skipped; a pair with no '=' gives the name with a null value;
// repeated names are all kept, in order.
QList<QPair<QString, QString>> parseQuery(const QByteArray &query)
{
    QList<QPair<QString, QString>> items;
    for (const QByteArray &pair : query.split('&')) {
        if (pair.isEmpty()) {
            continue;
        }
        const qsizetype equals = pair.indexOf('=');
        items.append({decodeComponent(pair.left(equals < 0 ? pair.size() : equals)),
                      equals < 0 ? QString() : decodeComponent(pair.mid(equals + 1))});
    }
    return items;
}

// Lines still end in '\r' after a split on '\n', which trimmed() removes; names are lowercased so
// lookups ignore case, lines with no colon or a leading colon are dropped, and a repeated header
// keeps its last value.
QMap<QByteArray, QByteArray> parseHeaders(const QList<QByteArray> &lines)
{
    QMap<QByteArray, QByteArray> headers;
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) {
            headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
    }
    return headers;
}

// A parameter of a header such as Content-Disposition or Content-Type, quoted or not.
QString headerParameter(const QByteArray &header, const QString &name)
{
    // The parameter must start the header or follow a ';'; a quoted value fills group 1, a bare
    // one runs to the next ';' or space in group 2. For `form-data; name="file"; filename="a.png"`
    // and "name" this gives "file".
    const QRegularExpression pattern(QStringLiteral("(?:^|;)\\s*%1=(?:\"([^\"]*)\"|([^;\\s]*))").arg(name));
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(header));
    if (!match.hasMatch()) {
        return {};
    }
    return match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2);
}

// Walks from one "--boundary" delimiter to the next, each part running up to the CRLF in front of
// the following delimiter; "--boundary--" ends the walk.
std::vector<RecordedRequest::Part> parseMultipart(const QByteArray &body, const QByteArray &boundary)
{
    std::vector<RecordedRequest::Part> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--") {
            break;
        }
        pos += 2;  // the CRLF after the delimiter
        // A part with no delimiter after it is dropped.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0) {
            break;
        }
        const QByteArray segment = body.mid(pos, next - pos);
        // A segment with no blank line between its headers and its data is skipped.
        const qsizetype headEnd = segment.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            const auto headers = parseHeaders(segment.left(headEnd).split('\n'));
            const QByteArray disposition = headers.value("content-disposition");
            parts.push_back({headerParameter(disposition, QStringLiteral("name")),
                             headerParameter(disposition, QStringLiteral("filename")),
                             QString::fromUtf8(headers.value("content-type")), segment.mid(headEnd + 4)});
        }
        // Skipping the CRLF leaves pos on the next delimiter, which the loop then steps over.
        pos = next + 2;
    }
    return parts;
}

// `head` excludes the blank line; the request line "POST /p?x=1 HTTP/1.1" splits on spaces into
// the method and the target.
RecordedRequest parseRequest(const QByteArray &head, const QByteArray &body)
{
    QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
    const QByteArray target = requestLine.value(1);
    const qsizetype question = target.indexOf('?');

    RecordedRequest request;
    request.method = QString::fromLatin1(requestLine.value(0));
    // The path is percent-decoded without its query, so routes and requests() match on the path
    // alone.
    request.path =
        QString::fromUtf8(QByteArray::fromPercentEncoding(question < 0 ? target : target.left(question)));
    request.queryItems =
        question < 0 ? QList<QPair<QString, QString>>() : parseQuery(target.mid(question + 1));
    request.headers = parseHeaders(lines);
    request.body = body;
    // `json` stays unset when the body does not parse as JSON.
    if (auto json = platform::Value::fromJson(body)) {
        request.json = *json;
    }
    const QByteArray contentType = request.header("content-type");
    if (contentType.startsWith("multipart/form-data")) {
        request.parts =
            parseMultipart(body, headerParameter(contentType, QStringLiteral("boundary")).toUtf8());
    }
    return request;
}

// Phrases for the statuses the tests reply with; any other status gets the generic "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

// The first item named `key`; empty when there is none or it had no '='.
QString RecordedRequest::query(const QString &key) const
{
    for (const auto &[name, value] : queryItems) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

// Lowercased to match how parseHeaders stores names.
QByteArray RecordedRequest::header(const QByteArray &name) const { return headers.value(name.toLower()); }

// The data of the first multipart part named `name`, read as UTF-8; empty when no part has that
// name.
QString RecordedRequest::field(const QString &name) const
{
    for (const Part &part : parts) {
        if (part.name == name) {
            return QString::fromUtf8(part.data);
        }
    }
    return {};
}

TestReply TestReply::json(const platform::Value &value, int status)
{
    return raw(status, "application/json", value.toJson());
}

TestReply TestReply::raw(int status, const QByteArray &contentType, const QByteArray &body)
{
    TestReply reply;
    reply.status = status;
    reply.contentType = contentType;
    reply.body = body;
    return reply;
}

// read() records such a request but never writes to it, so the connection stays open.
TestReply TestReply::never()
{
    TestReply reply;
    reply.silent = true;
    return reply;
}

// No content type and an empty body; send() still declares a length of 0.
TestReply TestReply::redirect(int status, const QString &location)
{
    return raw(status, {}, {}).withHeader("Location", location.toUtf8());
}

// Returns a changed copy, so one reply can be varied without touching the original.
TestReply TestReply::delayed(int ms) const
{
    TestReply reply = *this;
    reply.delayMs = ms;
    return reply;
}

TestReply TestReply::withHeader(const QByteArray &name, const QByteArray &value) const
{
    TestReply reply = *this;
    reply.headers.append({name, value});
    return reply;
}

// The connection is made before the move; because the server is the handler's context, accept()
// then runs on the server's thread. Port 0 lets the system choose, and listen() finishes before
// the constructor returns, so port() is ready at once.
TestStore::TestStore(Serving serving)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    if (serving == Serving::OnItsOwnThread) {
        m_thread.start();
        m_server.moveToThread(&m_thread);
    }
    onServersThread([this] { m_server.listen(QHostAddress::LocalHost, 0); });
}

TestStore::~TestStore()
{
    QThread *const maker = QThread::currentThread();
    onServersThread([this, maker] {
        // The sockets die with the server, after the members their handlers use: cut the handlers first.
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
            socket->disconnect();
        }
        m_server.close();
        m_server.moveToThread(maker);  // it is destroyed with the store, on the store maker's thread
    });
    m_thread.quit();
    m_thread.wait();
}

// Both branches return only after `work` has run; a blocking queued call from the server's own
// thread would deadlock, hence the direct call.
void TestStore::onServersThread(const std::function<void()> &work)
{
    if (m_server.thread() == QThread::currentThread()) {
        work();
    } else {
        QMetaObject::invokeMethod(&m_server, work, Qt::BlockingQueuedConnection);
    }
}

// Zero when the server is not listening.
quint16 TestStore::port() const { return m_server.serverPort(); }

QString TestStore::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

// The method is uppercased; an empty method is the catch-all that answer() tries after an exact
// one. Routing a path again replaces its responder.
void TestStore::route(const QString &path, Responder responder, const QString &method)
{
    const std::lock_guard lock(m_lock);
    m_routes[{path, method.toUpper()}] = std::move(responder);
}

void TestStore::route(const QString &path, const TestReply &reply, const QString &method)
{
    route(
        path, [reply](const RecordedRequest &) { return reply; }, method);
}

void TestStore::route(const QString &path, const platform::Value &json, const QString &method)
{
    route(path, TestReply::json(json), method);
}

// Copies under the lock, so the caller may use the result while the server keeps recording.
std::vector<RecordedRequest> TestStore::requests(const QString &path) const
{
    std::vector<RecordedRequest> matching;
    const std::lock_guard lock(m_lock);
    for (const RecordedRequest &request : m_requests) {
        if (request.path == path) {
            matching.push_back(request);
        }
    }
    return matching;
}

// A default RecordedRequest when none has arrived.
RecordedRequest TestStore::lastRequest(const QString &path) const
{
    const auto matching = requests(path);
    return matching.empty() ? RecordedRequest() : matching.back();
}

// True once at least `count` requests to `path` are recorded, as pumpUntil finds within
// `timeoutMs`.
bool TestStore::waitForRequests(const QString &path, int count, int timeoutMs) const
{
    return pumpUntil([&] { return requests(path).size() >= static_cast<size_t>(count); }, timeoutMs);
}

// Drains every pending connection; each one's handlers have the socket as context and so go with
// it, and its buffer is erased before the socket is deleted.
void TestStore::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_buffers[socket];
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            m_buffers.erase(socket);
            socket->deleteLater();
        });
    }
}

void TestStore::read(QTcpSocket *socket)
{
    // Bytes build up across readyRead calls until the whole request is there.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return;
    }
    const QByteArray head = buffer.left(headEnd);
    // A missing Content-Length counts as 0, so a body-less GET is complete at the blank line. With
    // the head ending at 100 and a length of 20, 124 bytes are needed.
    const qsizetype length = parseHeaders(head.split('\n')).value("content-length", "0").toLongLong();
    if (buffer.size() < headEnd + 4 + length) {
        return;
    }
    // Exactly `length` bytes become the body.
    const RecordedRequest request = parseRequest(head, buffer.mid(headEnd + 4, length));
    buffer.clear();
    {
        const std::lock_guard lock(m_lock);
        m_requests.push_back(request);
    }
    // One request per connection: whatever else arrives on it is not read.
    QObject::disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);

    const TestReply reply = answer(request);
    if (reply.silent) {
        return;
    }
    // With the socket as the timer's context, a socket gone before the delay ends gets nothing
    // sent; a delay of 0 still waits for the event loop.
    QTimer::singleShot(reply.delayMs, socket, [socket, reply] { send(socket, reply); });
}

TestReply TestStore::answer(const RecordedRequest &request) const
{
    // The request's own method first, then the empty, any-method route.
    for (const QString &method : {request.method.toUpper(), QString()}) {
        Responder responder;
        {
            const std::lock_guard lock(m_lock);
            const auto found = m_routes.find({request.path, method});
            if (found != m_routes.end()) responder = found->second;
        }
        // Called unlocked: a responder may route, or look at the requests.
        if (responder) return responder(request);
    }
    // Unrouted paths get a 404 whose JSON names the path.
    platform::Value notFound;
    notFound.insert(QStringLiteral("status"), 404);
    notFound.insert(QStringLiteral("errorInfo"), QStringLiteral("no route for ") + request.path);
    return TestReply::json(notFound, 404);
}

// Without a declared length the client reads the body until the close that disconnectFromHost
// brings once the written data has gone out.
void TestStore::send(QTcpSocket *socket, const TestReply &reply)
{
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty()) {
        head += "Content-Type: " + reply.contentType + "\r\n";
    }
    for (const auto &[name, value] : reply.headers) {
        head += name + ": " + value + "\r\n";
    }
    if (!reply.undeclaredLength) {
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    socket->write(reply.body);
    socket->disconnectFromHost();
}
