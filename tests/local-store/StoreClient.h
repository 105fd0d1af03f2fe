#pragma once

#include <gtest/gtest.h>

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <memory>

#include "LocalStore.h"
#include "support/Pump.h"

// An id, or any whole number, that a reply or a form carries as a JSON number or as a text, as its text.
inline QString idText(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

// A multipart form as the client's request layer sends an upload: the fields as text parts, then one
// part per file under `fileField`, named "1.png", "2.png" ... with the type image/jpeg. The caller
// owns it.
inline QHttpMultiPart *multipartForm(const QJsonObject &fields, const QString &fileField,
                                     const QList<QByteArray> &files)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(field.key()));
        part.setBody(idText(field.value()).toUtf8());
        multipart->append(part);
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/jpeg"));
        part.setHeader(
            QNetworkRequest::ContentDispositionHeader,
            QStringLiteral("form-data; name=\"%1\"; filename=\"%2.png\"").arg(fileField).arg(i + 1));
        part.setBody(files[i]);
        multipart->append(part);
    }
    return multipart;
}

// An HTTP answer of the store as a test reads it.
struct HttpAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// Real HTTP calls to a store on loopback, waiting for each answer. Made for a store, the client holds
// its keys: it sends the staff key with the store-only paths, as the store's staff would, and signs
// payment notices as the payment aggregator does; made for an address alone, it holds none.
class StoreClient {
public:
    explicit StoreClient(QString origin) : m_origin(std::move(origin)) {}
    explicit StoreClient(const LocalStore &store)
        : m_origin(store.origin()),
          m_staffKey(store.staffKey().toLatin1()),
          m_aggregatorKey(store.paymentAggregatorKey().toLatin1())
    {
    }

    // `headers` (name, value) replace what the call sends by default, its JSON content type included.
    HttpAnswer call(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {},
                    const QList<std::pair<QByteArray, QByteArray>> &headers = {})
    {
        QNetworkRequest request(QUrl(m_origin + pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (pathAndQuery.startsWith(QLatin1String("/_store/")) && !m_staffKey.isEmpty())
            request.setRawHeader("X-Store-Key", m_staffKey);
        for (const auto &[name, value] : headers) request.setRawHeader(name, value);
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, body));
        EXPECT_TRUE(pumpUntil([&reply] { return reply->isFinished(); }, 10'000))
            << "no answer to " << pathAndQuery.toStdString();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    }

    // A JSON POST answered with HTTP 200.
    QJsonObject post(const QString &path, const QJsonObject &parameters = {})
    {
        return postDocument(path, QJsonDocument(parameters));
    }

    // A JSON POST of an array, as the order calls send their lines, answered with HTTP 200.
    QJsonObject postLines(const QString &path, const QJsonArray &lines)
    {
        return postDocument(path, QJsonDocument(lines));
    }

    // The payment aggregator's notice of `result` for a charge of /order/paypre, signed as the
    // aggregator signs it.
    QJsonObject paymentNotice(const QJsonObject &charge, const QString &result) const
    {
        const QString text = QStringLiteral("amount=%1&channel=%2&charge=%3&order_no=%4&result=%5")
                                 .arg(idText(charge["amount"]), charge["channel"].toString(),
                                      charge["id"].toString(), charge["order_no"].toString(), result);
        const QByteArray sign =
            QMessageAuthenticationCode::hash(text.toUtf8(), m_aggregatorKey, QCryptographicHash::Sha256)
                .toHex();
        return {{"charge", charge["id"]},
                {"order_no", charge["order_no"]},
                {"channel", charge["channel"]},
                {"amount", charge["amount"]},
                {"result", result},
                {"sign", QString::fromLatin1(sign)}};
    }

    // That notice, sent; the store's answer.
    HttpAnswer notifyPayment(const QJsonObject &charge, const QString &result)
    {
        return call("POST", QStringLiteral("/payment-aggregator/pay"),
                    QJsonDocument(paymentNotice(charge, result)).toJson());
    }

    // A GET with `parameters` in the query string, answered with HTTP 200.
    QJsonObject get(const QString &path, const QUrlQuery &parameters = {})
    {
        const QString query =
            parameters.isEmpty() ? QString() : QLatin1Char('?') + parameters.toString(QUrl::FullyEncoded);
        const HttpAnswer answer = call("GET", path + query);
        EXPECT_EQ(answer.status, 200) << path.toStdString();
        return answer.json();
    }

    // A multipart upload as the client's request layer sends it (multipartForm), answered with HTTP 200.
    QJsonObject upload(const QString &path, const QJsonObject &fields, const QString &fileField,
                       const QList<QByteArray> &files)
    {
        QHttpMultiPart *multipart = multipartForm(fields, fileField, files);
        std::unique_ptr<QNetworkReply> reply(
            m_network.post(QNetworkRequest(QUrl(m_origin + path)), multipart));
        multipart->setParent(reply.get());
        EXPECT_TRUE(pumpUntil([&reply] { return reply->isFinished(); }, 10'000)) << path.toStdString();
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200)
            << path.toStdString();
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

private:
    QJsonObject postDocument(const QString &path, const QJsonDocument &document)
    {
        const HttpAnswer answer = call("POST", path, document.toJson());
        EXPECT_EQ(answer.status, 200) << path.toStdString();
        return answer.json();
    }

    QString m_origin;
    QByteArray m_staffKey;
    QByteArray m_aggregatorKey;
    QNetworkAccessManager m_network;
};
