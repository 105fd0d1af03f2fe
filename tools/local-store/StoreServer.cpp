/*
 * Adapts Qt's HTTP server to the store. Each request becomes a StoreRequest carrying its method
 * name, path, query, origin, remote address and x-store-key header, and its body is parsed as a
 * multipart form or as JSON. The request is then handed to the dispatch function, and its
 * StoreReply is written back. A body that cannot be parsed gets a 400 without any dispatch.
 */
#include "StoreServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include "MultipartForm.h"

namespace {

QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
        case QHttpServerRequest::Method::Get:
            return QStringLiteral("GET");
        case QHttpServerRequest::Method::Post:
            return QStringLiteral("POST");
        case QHttpServerRequest::Method::Put:
            return QStringLiteral("PUT");
        case QHttpServerRequest::Method::Delete:
            return QStringLiteral("DELETE");
        case QHttpServerRequest::Method::Head:
            return QStringLiteral("HEAD");
        default:
            // Any other method reaches the routes as "OTHER".
            return QStringLiteral("OTHER");
    }
}

QByteArray header(const QHttpServerRequest &request, const QByteArray &lowerCaseName)
{
    for (const auto &[name, value] : request.headers()) {
        // Header names are compared in lower case, the first match wins, and a missing header
        // gives an empty array.
        if (name.toLower() == lowerCaseName) return value;
    }
    return {};
}

}  // namespace

StoreServer::StoreServer(Dispatch dispatch, QObject *parent)
    : QAbstractHttpServer(parent), m_dispatch(std::move(dispatch))
{
}

quint16 StoreServer::listenOnLoopback(quint16 port)
{
    // listen gives the bound port or 0. Storing it lets origin() name the real port when 0 asked
    // for any free one.
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString StoreServer::origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

void StoreServer::send(const QHttpServerRequest &request, QTcpSocket *socket, const StoreReply &reply)
{
    makeResponder(request, socket)
        .write(reply.body, reply.contentType,
               static_cast<QHttpServerResponder::StatusCode>(reply.httpStatus));
}

bool StoreServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Positional initialisation in StoreRequest's field order. The body and files are left empty
    // here and filled below.
    StoreRequest call{methodName(request.method()),
                      request.url().path(),
                      request.query(),
                      {},
                      origin(),
                      {},
                      request.remoteAddress().toString(),
                      header(request, "x-store-key")};
    const QByteArray body = request.body();
    const QByteArray contentType = header(request, "content-type");
    // The content type is trimmed and lowercased first, so "Multipart/Form-Data" is also read as a
    // form.
    if (contentType.trimmed().toLower().startsWith("multipart/")) {
        std::optional<MultipartForm> form = MultipartForm::parse(contentType, body);
        if (!form) {
            send(request, socket, StoreReply::refusal(400, QStringLiteral("表单内容无法读取"), 400));
            return true;
        }
        call.body = form->fields;
        call.files = std::move(form->files);
    } else if (!body.trimmed().isEmpty()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError) {
            send(request, socket,
                 StoreReply::refusal(
                     400, QStringLiteral("请求内容不是有效的 JSON：%1").arg(error.errorString()), 400));
            return true;
        }
        // An array body stays an array; any other document is passed on as an object.
        call.body = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    send(request, socket, m_dispatch(call));
    // Returning true tells the base class the request is answered, even when dispatch refused it.
    return true;
}

void StoreServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // handleRequest answers every request; this only satisfies the base class.
    send(request, socket, StoreReply::unknownPath(request.url().path()));
}
