/*
 * Checks a request in two calls: admit looks at the head before any body byte is read, and read
 * looks at the body afterwards, both using the head's header list in the order sent. admit
 * refuses, in this order, a wrong or repeated Host, any foreign Origin, any Transfer-Encoding, or
 * an unreadable Content-Length. For a non-empty body it then refuses an undeclared type, an
 * encoding other than identity, or a length past the limit for its kind. read builds the
 * StoreRequest from the target, then reads a form or a JSON body according to Content-Type.
 */
#include "server/RequestGate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

#include "server/MultipartForm.h"

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// The optional white space HTTP allows around a value: spaces and tabs, nothing else.
QByteArray withoutSpaceAround(const QByteArray &value)
{
    // Only spaces and tabs are removed, unlike QByteArray::trimmed, so a CR or other control byte
    // stays in the value and fails the checks that follow.
    qsizetype begin = 0;
    qsizetype end = value.size();
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (begin < end && space(value[begin])) ++begin;
    while (end > begin && space(value[end - 1])) --end;
    return value.mid(begin, end - begin);
}

std::vector<QByteArray> values(const RequestGate::Headers &headers, const QByteArray &name)
{
    std::vector<QByteArray> found;
    for (const auto &[key, value] : headers) {
        // Every header with the name counts, compared without case, so a repeated header is seen
        // once for each time it was sent and is not merged.
        if (key.compare(name, Qt::CaseInsensitive) == 0) found.push_back(withoutSpaceAround(value));
    }
    return found;
}

QByteArray firstValue(const RequestGate::Headers &headers, const QByteArray &name)
{
    const std::vector<QByteArray> found = values(headers, name);
    return found.empty() ? QByteArray() : found.front();
}

// "multipart/form-data" of "multipart/form-data; boundary=x", in lower case.
QByteArray mediaType(const QByteArray &contentType)
{
    const qsizetype parameters = contentType.indexOf(';');
    return (parameters < 0 ? contentType : contentType.left(parameters)).trimmed().toLower();
}

bool isForm(const QByteArray &contentType) { return mediaType(contentType) == "multipart/form-data"; }

// Digits only, one value: a length a sender could mean in one way alone. Eighteen digits stay within
// qint64 and far beyond any limit.
std::optional<qint64> contentLength(const RequestGate::Headers &headers)
{
    const std::vector<QByteArray> lengths = values(headers, "content-length");
    // No Content-Length means a body of zero bytes.
    if (lengths.empty()) return 0;
    const QByteArray &text = lengths.front();
    // Refused: two Content-Length headers, an empty value, or more than 18 characters; "+5" and "5
    // 5" fail the digit test below.
    if (lengths.size() > 1 || text.isEmpty() || text.size() > 18) return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return text.toLongLong();
}

StoreReply refused(int httpStatus, const QString &errorInfo)
{
    return StoreReply::refusal(httpStatus, errorInfo, httpStatus);
}

}  // namespace

RequestGate::RequestGate(quint16 port, Limits limits) : m_port(port), m_limits(limits) {}

QString RequestGate::originOf(quint16 port) { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

RequestGate::Headers RequestGate::headersOf(const QByteArray &head)
{
    Headers headers;
    const QList<QByteArray> lines = head.split('\n');
    // Starts at 1 to skip the request line; lines end in CR LF or LF, and only a trailing CR is
    // chopped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        // A colon at position 0, or no colon at all, drops the line; this also drops the empty
        // last lines.
        if (colon > 0) headers.emplace_back(line.left(colon), withoutSpaceAround(line.mid(colon + 1)));
    }
    return headers;
}

bool RequestGate::isOwnHost(const QByteArray &host) const
{
    const QByteArray port = ':' + QByteArray::number(m_port);
    for (const QByteArray &name : {QByteArrayLiteral("127.0.0.1"), QByteArrayLiteral("localhost")}) {
        if (host.compare(name + port, Qt::CaseInsensitive) == 0) return true;
        if (m_port == 80 && host.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool RequestGate::isOwnOrigin(const QByteArray &origin) const
{
    const QByteArray scheme = "http://";
    return origin.startsWith(scheme) && isOwnHost(origin.mid(scheme.size()));
}

std::optional<qint64> RequestGate::admit(const Head &head, StoreReply *refusal) const
{
    const std::vector<QByteArray> hosts = values(head.headers, "host");
    // No Host header, or two of them, is refused as well as a wrong one.
    if (hosts.size() != 1 || !isOwnHost(hosts.front())) {
        *refusal = refused(403, QStringLiteral("请求的主机不是本店"));
        return std::nullopt;
    }
    // A request without Origin passes; every Origin header sent must be the store's own.
    for (const QByteArray &origin : values(head.headers, "origin")) {
        if (!isOwnOrigin(origin)) {
            *refusal = refused(403, QStringLiteral("本店不接受其他网页发来的请求"));
            return std::nullopt;
        }
    }
    // Any Transfer-Encoding is refused, identity included, so the body's length comes from
    // Content-Length alone.
    if (!values(head.headers, "transfer-encoding").empty()) {
        *refusal = refused(411, QStringLiteral("请求须以 Content-Length 注明长度"));
        return std::nullopt;
    }
    const std::optional<qint64> length = contentLength(head.headers);
    if (!length) {
        *refusal = refused(400, QStringLiteral("请求长度无法读取"));
        return std::nullopt;
    }
    // An empty body skips the type, encoding and size checks.
    if (*length == 0) return 0;

    const QByteArray contentType = firstValue(head.headers, "content-type");
    const QByteArray encoding = firstValue(head.headers, "content-encoding").toLower();
    // The type is compared without its parameters; the encoding is lower-cased, so "Identity"
    // passes.
    if ((!isForm(contentType) && mediaType(contentType) != "application/json") ||
        !(encoding.isEmpty() || encoding == "identity")) {
        *refusal = refused(
            415, QStringLiteral("请求内容须为 JSON（application/json）或表单（multipart/form-data）"));
        return std::nullopt;
    }
    // The limit follows the declared type: a form gets maxFormBytes, and application/json gets
    // maxJsonBytes.
    const qint64 limit = isForm(contentType) ? m_limits.maxFormBytes : m_limits.maxJsonBytes;
    if (*length > limit) {
        *refusal =
            refused(413, QStringLiteral("请求内容不能超过 %1 MB").arg(double(limit) / kMegabyte, 0, 'f', 1));
        return std::nullopt;
    }
    return length;
}

std::optional<StoreRequest> RequestGate::read(const Head &head, const QByteArray &body,
                                              StoreReply *refusal) const
{
    // Read after the store's own origin, so that a target such as "//elsewhere/x" stays a path.
    const QString origin = originOf(m_port);
    const QUrl url(origin + QString::fromLatin1(head.target));
    // A target that does not start with '/', such as "*" or a full URL, is refused before any
    // route sees it.
    if (!head.target.startsWith('/') || !url.isValid()) {
        *refusal = refused(400, QStringLiteral("请求地址无法读取"));
        return std::nullopt;
    }
    // The staff key is the first X-Store-Key value; the body and the files start empty.
    StoreRequest request{
        QString::fromLatin1(head.method),       url.path(), QUrlQuery(url), {}, origin, {}, head.caller,
        firstValue(head.headers, "x-store-key")};
    // With no body, the content type is not looked at.
    if (body.isEmpty()) return request;

    const QByteArray contentType = firstValue(head.headers, "content-type");
    if (isForm(contentType)) {
        std::optional<MultipartForm> form = MultipartForm::parse(contentType, body);
        if (!form) {
            *refusal = refused(400, QStringLiteral("表单内容无法读取"));
            return std::nullopt;
        }
        // Form fields become the JSON body as texts, and the file parts go beside it.
        request.body = form->fields;
        request.files = std::move(form->files);
        return request;
    }
    // A body made only of white space counts as no body, rather than as broken JSON.
    if (body.trimmed().isEmpty()) return request;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        *refusal = refused(400, QStringLiteral("请求内容不是有效的 JSON：%1").arg(error.errorString()));
        return std::nullopt;
    }
    request.body = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    return request;
}
