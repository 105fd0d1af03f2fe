#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QThread>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/foundation/Value.h"

class QTcpSocket;

// One request as the test store received it, already taken apart for assertions.
struct RecordedRequest {
    struct Part {
        QString name;
        QString fileName;  // empty for a plain form field
        QString contentType;
        QByteArray data;
    };

    QString method;
    QString path;                               // decoded, without the query
    QList<QPair<QString, QString>> queryItems;  // decoded ('+' is a blank), in the order sent
    QMap<QByteArray, QByteArray> headers;       // names lower-cased
    QByteArray body;
    std::optional<platform::Value> json;  // the body, when it parses as JSON
    std::vector<Part> parts;              // a multipart/form-data body, in the order sent

    // The first value of `key`; a null text when the query does not have it.
    QString query(const QString &key) const;
    QByteArray header(const QByteArray &name) const;
    // The text of the form field `name`; a null text when there is no such part.
    QString field(const QString &name) const;
};

// What a route answers.
struct TestReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    int delayMs = 0;                // real milliseconds before the answer leaves
    bool silent = false;            // never answers and keeps the connection open
    bool undeclaredLength = false;  // no Content-Length: the body ends where the connection closes
    QList<QPair<QByteArray, QByteArray>> headers;  // sent as they are, after the Content-Type

    static TestReply json(const platform::Value &value, int status = 200);
    static TestReply raw(int status, const QByteArray &contentType, const QByteArray &body);
    static TestReply never();
    // A redirect (301, 302, 307, 308 ...) to `location`, with an empty body.
    static TestReply redirect(int status, const QString &location);
    TestReply delayed(int ms) const;
    TestReply withHeader(const QByteArray &name, const QByteArray &value) const;
};

// An HTTP/1.1 server on 127.0.0.1 (ephemeral port) that answers per path and records every request.
// Each answer closes its connection, so no client ever holds a stale keep-alive connection to a store
// that a finished test has torn down. Unknown paths answer 404 with a JSON body.
// A test waits for every reply it started (or advances the Clock past its time-out): a request still
// open when the store goes away fails later, and its callback would run inside the next test.
// A store serves on the thread that made it, unless asked to serve on a thread of its own: benchmarks
// do, so that what they count as the client's main thread is the client's alone. Responders then run on
// the store's thread.
class TestStore {
public:
    using Responder = std::function<TestReply(const RecordedRequest &)>;
    enum class Serving { OnCallersThread, OnItsOwnThread };

    explicit TestStore(Serving serving = Serving::OnCallersThread);
    ~TestStore();
    TestStore(const TestStore &) = delete;
    TestStore &operator=(const TestStore &) = delete;

    quint16 port() const;
    // The full address of `path` ("/home?x=1" is fine) on this store.
    QString url(const QString &path) const;

    // An empty method answers every method that has no route of its own on that path. A later route
    // for the same path and method replaces the earlier one.
    void route(const QString &path, Responder responder, const QString &method = {});
    void route(const QString &path, const TestReply &reply, const QString &method = {});
    void route(const QString &path, const platform::Value &json, const QString &method = {});

    std::vector<RecordedRequest> requests(const QString &path) const;
    // The newest request to `path`; an empty record when there is none.
    RecordedRequest lastRequest(const QString &path) const;
    // Pumps the event loop until `path` has received `count` requests; false on the real-time bound.
    bool waitForRequests(const QString &path, int count = 1, int timeoutMs = 5000) const;

private:
    void accept();
    void read(QTcpSocket *socket);
    TestReply answer(const RecordedRequest &request) const;
    static void send(QTcpSocket *socket, const TestReply &reply);
    // Runs `work` on the server's thread and waits for it.
    void onServersThread(const std::function<void()> &work);

    QThread m_thread;  // runs only when serving on its own thread
    QTcpServer m_server;
    std::map<QTcpSocket *, QByteArray> m_buffers;               // the server's thread only
    mutable std::mutex m_lock;                                  // over the routes and the requests
    std::map<std::pair<QString, QString>, Responder> m_routes;  // (path, upper-case method or "")
    std::vector<RecordedRequest> m_requests;
};
