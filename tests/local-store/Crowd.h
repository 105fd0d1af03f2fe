/*
 * Sends HTTP requests all at once, each on a separate connection, and collects their JSON answers.
 * post and upload each create a separate network manager, start the request at once, and keep the
 * reply. waitForAll pumps events until every reply has finished or the timeout passes. answers
 * then parses each reply's body in the order the calls were made.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>
#include <vector>

#include "local-store/StoreClient.h"
#include "support/Pump.h"

// Requests sent at once, each on a connection of its own, as many shoppers send them.
class Crowd {
public:
    void post(const QString &url, const QJsonDocument &body)
    {
        // A separate manager per request keeps Qt from sharing or queueing connections between
        // requests.
        m_networks.push_back(std::make_unique<QNetworkAccessManager>());
        QNetworkRequest request{QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        m_replies.emplace_back(m_networks.back()->post(request, body.toJson()));
    }

    // A multipart upload, as StoreClient::upload sends it.
    void upload(const QString &url, const QJsonObject &fields, const QString &fileField,
                const QList<QByteArray> &files)
    {
        m_networks.push_back(std::make_unique<QNetworkAccessManager>());
        // The form is built by multipartForm, so it matches what the client really sends.
        QHttpMultiPart *multipart = multipartForm(fields, fileField, files);
        m_replies.emplace_back(m_networks.back()->post(QNetworkRequest{QUrl(url)}, multipart));
        // Parenting the form to its reply frees it together with the reply.
        multipart->setParent(m_replies.back().get());
    }

    size_t finished() const
    {
        size_t count = 0;
        for (const auto &reply : m_replies) count += reply->isFinished() ? 1 : 0;
        return count;
    }

    bool waitForAll(int timeoutMs)
    {
        // Returns false if the timeout passes with some reply still unfinished.
        return pumpUntil([this] { return finished() == m_replies.size(); }, timeoutMs);
    }

    std::vector<QJsonObject> answers() const
    {
        std::vector<QJsonObject> answers;
        for (const auto &reply : m_replies)
            answers.push_back(QJsonDocument::fromJson(reply->readAll()).object());
        return answers;
    }

private:
    // Declared before m_replies, so the replies are destroyed before the managers that made them.
    std::vector<std::unique_ptr<QNetworkAccessManager>> m_networks;
    std::vector<std::unique_ptr<QNetworkReply>> m_replies;
};
