/*
 * Builds the store's replies: success and refusal both go through jsonReply, which writes one
 * compact JSON object under the JSON content type, while content passes a ready body through with
 * HTTP 200.
 */
#include "server/StoreReply.h"

#include <QJsonDocument>

namespace {

StoreReply jsonReply(const QJsonObject &object, int httpStatus)
{
    return {httpStatus, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

}  // namespace

StoreReply StoreReply::success(QJsonObject fields)
{
    // Inserted last, so a `status` member already in `fields` is overwritten with 0.
    fields.insert(QStringLiteral("status"), 0);
    return jsonReply(fields, 200);
}

StoreReply StoreReply::refusal(int status, const QString &errorInfo, int httpStatus)
{
    return jsonReply({{QStringLiteral("status"), status}, {QStringLiteral("errorInfo"), errorInfo}},
                     httpStatus);
}

StoreReply StoreReply::unknownPath(const QString &path)
{
    return refusal(404, QStringLiteral("找不到接口：%1").arg(path), 404);
}

StoreReply StoreReply::missingFile(const QString &path)
{
    return refusal(404, QStringLiteral("找不到文件：%1").arg(path), 404);
}

StoreReply StoreReply::content(QByteArray contentType, QByteArray body)
{
    return {200, std::move(contentType), std::move(body)};
}
