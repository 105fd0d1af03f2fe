#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <memory>

#include "support/Pump.h"

// An HTTP answer of the store as a test reads it.
struct HttpAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// Real HTTP calls to a store on loopback, waiting for each answer.
class StoreClient {
public:
    explicit StoreClient(QString origin) : m_origin(std::move(origin)) {}

    HttpAnswer call(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {})
    {
        QNetworkRequest request(QUrl(m_origin + pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, body));
        EXPECT_TRUE(pumpUntil([&reply] { return reply->isFinished(); }, 10'000))
            << "no answer to " << pathAndQuery.toStdString();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    }

    // A JSON POST answered with HTTP 200.
    QJsonObject post(const QString &path, const QJsonObject &parameters = {})
    {
        const HttpAnswer answer = call("POST", path, QJsonDocument(parameters).toJson());
        EXPECT_EQ(answer.status, 200) << path.toStdString();
        return answer.json();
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

private:
    QString m_origin;
    QNetworkAccessManager m_network;
};
