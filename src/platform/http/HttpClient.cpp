#include "platform/http/HttpClient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPointer>

#include <optional>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/LogCategories.h"

namespace platform {
namespace {

QPointer<QNetworkAccessManager> &sharedManager()
{
    static QPointer<QNetworkAccessManager> shared;
    return shared;
}

// Every transfer shares one manager: a request's settings travel in its own HttpRequest, and a
// manager per request would start a network thread per request.
QNetworkAccessManager &manager()
{
    QPointer<QNetworkAccessManager> &shared = sharedManager();
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        // The manager's network thread must stop while the application object is whole: once its
        // destructor has begun, an event that thread delivers finds no application and crashes, and the
        // application's children (this manager among them) go only after that point. Transfers still
        // open then end with it, their completions unrun.
        qAddPostRoutine([] { delete sharedManager().data(); });
    }
    return *shared;
}

HttpResult failure(HttpResult::Error error, const QString &message, int httpStatus = 0)
{
    HttpResult result;
    result.error = error;
    result.httpStatus = httpStatus;
    result.message = message;
    return result;
}

// Sent and not yet handled; main thread only, like send() and every completion.
int inFlight = 0;

// "POST http://host:port/path": what the operator's log names a request by. The query and any user
// information are left out, since a GET carries the session token in its query.
QString describe(HttpRequest::Method method, const QUrl &url)
{
    const QString verb = method == HttpRequest::Method::Get ? QStringLiteral("GET") : QStringLiteral("POST");
    const QUrl address = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    return verb + u' ' + address.toDisplayString();
}

// One line per request: failures as warnings with their reason, the rest for debugging. Never a body.
// The request is described only when a line is written: most successes write none.
void logOutcome(HttpRequest::Method method, const QUrl &url, const HttpResult &result, qint64 elapsedMs)
{
    if (result.ok()) {
        qCDebug(logs::http).noquote()
            << describe(method, url) << result.httpStatus << "in" << elapsedMs << "ms";
    } else {
        qCWarning(logs::http).noquote()
            << describe(method, url) << "failed:" << result.message << "after" << elapsedMs << "ms";
    }
}

QString networkErrorName(QNetworkReply::NetworkError error)
{
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name ? QLatin1String(name) : QStringLiteral("network error %1").arg(int(error));
}

// Outcomes being made on the background thread that reads replies in turn, and not yet handed to their
// completions; main thread only.
int madeAside = 0;

void handOn(const HttpClient::Completion &completion, const HttpResult &result)
{
    completion(result);
    --inFlight;
}

// Makes the outcome with `make` on the background thread that reads replies in turn and hands it to
// `completion` on the main thread; what it holds is then let go on that thread, where it was allocated
// (freeing there is cheap).
void deliverAside(HttpClient::Completion completion, std::function<HttpResult()> make)
{
    ++madeAside;
    dispatch::toBackgroundInOrder([completion = std::move(completion), make = std::move(make)] {
        dispatch::toMain([completion, result = make()]() mutable {
            handOn(completion, result);
            --madeAside;
            dispatch::toBackgroundInOrder([spent = std::move(result)] {});
        });
    });
}

// When a completion with nothing ahead of it runs: in this turn of the event loop (a reply read where it
// landed: another turn would only add to its round trip), or in a later one (never inside send() or
// cancel()).
enum class Turn { This, Later };

// Hands `result` to `completion` on the main thread, after every outcome still being made aside:
// requests reach their completions in the order they ended.
void deliver(HttpClient::Completion completion, HttpResult result, Turn turn)
{
    if (madeAside > 0) {
        deliverAside(std::move(completion), [result = std::move(result)] { return result; });
    } else if (turn == Turn::This) {
        handOn(completion, result);
    } else {
        dispatch::toMain(
            [completion = std::move(completion), result = std::move(result)] { handOn(completion, result); });
    }
}

QUrl withQuery(QUrl url, const Value &parameters)
{
    QStringList pairs;
    for (const auto &[key, value] : parameters.object()) {
        pairs.append(
            QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value.text())));
    }
    if (pairs.isEmpty()) {
        return url;
    }
    if (url.hasQuery() && !url.query(QUrl::FullyEncoded).isEmpty()) {
        pairs.prepend(url.query(QUrl::FullyEncoded));
    }
    url.setQuery(pairs.join(u'&'), QUrl::StrictMode);
    return url;
}

// Form names and file names go inside a quoted header parameter; a quote or a line break in them
// would end the parameter or the header, so they are escaped as browsers escape them.
QString quotedParameter(QString text)
{
    text.replace(u'"', QStringLiteral("%22"))
        .replace(u'\r', QStringLiteral("%0D"))
        .replace(u'\n', QStringLiteral("%0A"));
    return u'"' + text + u'"';
}

QHttpPart formPart(const QString &disposition, const QByteArray &data)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", disposition.toUtf8());
    part.setBody(data);
    return part;
}

QHttpMultiPart *multipartBody(const HttpRequest &request)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[key, value] : request.parameters.object()) {
        multipart->append(formPart("form-data; name=" + quotedParameter(key), value.text().toUtf8()));
    }
    for (const HttpFilePart &file : request.files) {
        QHttpPart part = formPart("form-data; name=" + quotedParameter(file.formName) +
                                      "; filename=" + quotedParameter(file.fileName),
                                  file.data);
        part.setRawHeader("Content-Type", file.contentType.toUtf8());
        multipart->append(part);
    }
    return multipart;
}

// Scheme, host and port: a redirect may lead elsewhere on the store's own origin only, since the body
// and headers it would carry (session token, device identifier) are meant for the store alone.
bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    const auto port = [](const QUrl &url) {
        return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    };
    return a.scheme() == b.scheme() && a.host() == b.host() && port(a) == port(b);
}

QString originOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

QNetworkRequest requestTo(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

QNetworkReply *start(const HttpRequest &request)
{
    if (request.method == HttpRequest::Method::Get) {
        return manager().get(requestTo(withQuery(request.url, request.parameters)));
    }
    QNetworkRequest networkRequest = requestTo(request.url);
    if (request.body == HttpRequest::Body::Multipart) {
        QHttpMultiPart *multipart = multipartBody(request);
        QNetworkReply *reply = manager().post(networkRequest, multipart);
        multipart->setParent(reply);
        return reply;
    }
    if (request.parameters.isMissing()) {
        // What Qt would send anyway for an empty body, said outright so it does not warn about it.
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/x-www-form-urlencoded"));
        return manager().post(networkRequest, QByteArray());
    }
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return manager().post(networkRequest, request.parameters.toJson());
}

// A reply that arrived whole, to be read into values for its completion.
struct Arrived {
    HttpClient::Completion completion;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QStringList accepted;
    HttpRequest::Method method = HttpRequest::Method::Post;
    QUrl url;
    qint64 elapsedMs = 0;

    HttpResult read() const
    {
        HttpResult result = HttpClient::readReply(status, contentType, body, accepted);
        logOutcome(method, url, result, elapsedMs);
        return result;
    }
};

// Bodies from this long on are read aside, on the background thread that reads replies in turn.
constexpr qsizetype kReadAsideBytes = 16 * 1024;

// A small reply is read at once, and handed on in the turn it landed in: handing it to another thread
// and back would take longer. A large one is read aside, since reading it would hold up the main
// thread's frames.
void readAndDeliver(Arrived arrived)
{
    if (arrived.body.size() >= kReadAsideBytes) {
        HttpClient::Completion completion = std::move(arrived.completion);
        deliverAside(std::move(completion), [arrived = std::move(arrived)] { return arrived.read(); });
        return;
    }
    HttpResult result = arrived.read();
    deliver(std::move(arrived.completion), std::move(result), Turn::This);
}

// One request in flight. It owns the completion until it hands it on and then deletes itself; every
// way of ending (reply, time-out, cancel, size limit) goes through end(), which acts only once.
class Transfer : public QObject {
public:
    Transfer(const HttpRequest &request, HttpClient::Completion completion)
        : QObject(&manager()),
          m_completion(std::move(completion)),
          m_accepted(request.acceptedContentTypes),
          m_url(request.url),
          m_method(request.method)
    {
        m_elapsed.start();
        m_reply = start(request);
        followReply();
        if (request.timeoutSeconds > 0) {
            armTimeout(request.timeoutSeconds);
        }
    }

    void finish(HttpResult result)
    {
        if (!end()) {
            return;
        }
        logOutcome(m_method, m_url, result, m_elapsed.elapsed());
        deliver(std::move(m_completion), std::move(result), Turn::Later);
    }

private:
    void followReply()
    {
        connect(m_reply, &QNetworkReply::redirected, this,
                [this](const QUrl &target) { checkRedirect(target); });
        connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { checkDeclaredLength(); });
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { checkReceivedLength(); });
        connect(m_reply, &QNetworkReply::finished, this, [this] {
            checkReceivedLength();
            if (!m_done) {
                complete();
            }
        });
    }

    void armTimeout(double seconds)
    {
        m_timeout = Clock::shared().schedule(seconds, [self = QPointer<Transfer>(this)] {
            if (self) {
                self->finish(failure(HttpResult::Error::TimedOut, QStringLiteral("timed out")));
            }
        });
    }

    void checkRedirect(const QUrl &target)
    {
        if (isSameOrigin(m_url, target)) {
            Q_EMIT m_reply->redirectAllowed();
            return;
        }
        // The origin only: a path or query may carry the session. The failure's log line names it.
        finish(failure(HttpResult::Error::Network,
                       QStringLiteral("redirect to another origin (%1) refused").arg(originOf(target))));
    }

    void checkDeclaredLength()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > HttpClient::maxReplyBytes()) {
            finish(tooLarge());
        }
    }

    // The reply keeps what arrived until the end, read then in one piece: appending each piece as it
    // comes copies the body again and again as it grows.
    void checkReceivedLength()
    {
        if (m_reply->bytesAvailable() > HttpClient::maxReplyBytes()) {
            finish(tooLarge());
        }
    }

    static HttpResult tooLarge()
    {
        return failure(HttpResult::Error::TooLarge,
                       QStringLiteral("reply larger than %1 bytes").arg(HttpClient::maxReplyBytes()));
    }

    void complete()
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An HTTP error status also sets the reply's error; the status is the better account of it.
        if (status < 400 && m_reply->error() != QNetworkReply::NoError) {
            // The error's name, not its text: Qt's texts may quote the address with its query.
            finish(failure(reachability::isOnline() ? HttpResult::Error::Network : HttpResult::Error::Offline,
                           networkErrorName(m_reply->error()), status));
            return;
        }
        Arrived arrived{std::move(m_completion), status, m_reply->rawHeader("Content-Type"),
                        // All of it arrived and is held by the reply: read in one allocation.
                        m_reply->read(m_reply->bytesAvailable()), m_accepted, m_method, m_url,
                        m_elapsed.elapsed()};
        end();
        readAndDeliver(std::move(arrived));
    }

    // Ends the transfer, the first time only: the time-out is called off and the reply let go.
    bool end()
    {
        if (m_done) {
            return false;
        }
        m_done = true;
        if (m_timeout) {
            Clock::shared().cancel(*m_timeout);
        }
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            m_reply->deleteLater();
        }
        deleteLater();
        return true;
    }

    QPointer<QNetworkReply> m_reply;
    HttpClient::Completion m_completion;
    QStringList m_accepted;
    QUrl m_url;
    HttpRequest::Method m_method;
    QElapsedTimer m_elapsed;
    std::optional<Clock::TaskId> m_timeout;
    bool m_done = false;
};

class TransferHandle : public HttpClient::Handle {
public:
    explicit TransferHandle(Transfer *transfer) : m_transfer(transfer) {}

    void cancel() override
    {
        if (m_transfer) {
            m_transfer->finish(failure(HttpResult::Error::Network, QStringLiteral("cancelled")));
        }
    }

private:
    QPointer<Transfer> m_transfer;
};

}  // namespace

HttpResult HttpClient::readReply(int httpStatus, const QByteArray &contentType, const QByteArray &body,
                                 const QStringList &acceptedContentTypes)
{
    if (httpStatus >= 400) {
        return failure(HttpResult::Error::HttpStatus, QStringLiteral("HTTP status %1").arg(httpStatus),
                       httpStatus);
    }
    // The media type alone: parameters such as charset do not decide acceptance.
    const QString type = QString::fromLatin1(contentType).section(u';', 0, 0).trimmed();
    if (!(type.isEmpty() && body.isEmpty()) && !acceptedContentTypes.contains(type, Qt::CaseInsensitive)) {
        return failure(HttpResult::Error::UnacceptableContentType, QStringLiteral("content type ") + type,
                       httpStatus);
    }
    QString parseError;
    std::optional<Value> json = Value::fromJson(body, &parseError);
    if (!json) {
        return failure(HttpResult::Error::NotJson, QStringLiteral("reply is not JSON (%1)").arg(parseError),
                       httpStatus);
    }
    HttpResult result;
    result.httpStatus = httpStatus;
    result.json = std::move(*json);
    return result;
}

std::shared_ptr<HttpClient::Handle> HttpClient::send(const HttpRequest &request, Completion completion)
{
    ++inFlight;
    if (!reachability::isOnline()) {
        HttpResult offline = failure(HttpResult::Error::Offline, QStringLiteral("offline"));
        logOutcome(request.method, request.url, offline, 0);
        deliver(std::move(completion), std::move(offline), Turn::Later);
        return std::make_shared<TransferHandle>(nullptr);
    }
    return std::make_shared<TransferHandle>(new Transfer(request, std::move(completion)));
}

int HttpClient::requestsInFlight() { return inFlight; }

namespace reachability {
namespace {
bool forcedOffline = false;
}

bool isOnline()
{
    if (forcedOffline) {
        return false;
    }
    static const bool backendLoaded = QNetworkInformation::loadDefaultBackend();
    return !backendLoaded ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void setForcedOffline(bool offline) { forcedOffline = offline; }

}  // namespace reachability
}  // namespace platform
