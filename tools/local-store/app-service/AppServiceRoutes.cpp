/*
 * Answers the client's launch calls from two values kept in memory: the published version and the
 * verdict. Only the store-only /_store/version changes them; the other routes read them or, for
 * /ad2, just check the caller's parameters. The values start at the client's own version and
 * verdict 0, and they last as long as the object.
 */
#include "app-service/AppServiceRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVersionNumber>

#include "server/RouteTable.h"

void AppServiceRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("GET"), QStringLiteral("/ios/version"),
               [this](const StoreRequest &) { return verdict(); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/lookup"),
               [this](const StoreRequest &) { return lookup(); });
    routes.add(QStringLiteral("GET"), QStringLiteral("/ad2"),
               [this](const StoreRequest &request) { return promotion(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/version"),
               [this](const StoreRequest &request) { return changeVersion(request); });
}

StoreReply AppServiceRoutes::verdict() const
{
    return StoreReply::success({{QStringLiteral("result"), m_verdict}});
}

// The look-up service answers as JavaScript text, one result per app found.
StoreReply AppServiceRoutes::lookup() const
{
    const QJsonObject answer{
        {QStringLiteral("resultCount"), 1},
        {QStringLiteral("results"), QJsonArray{QJsonObject{{QStringLiteral("version"), m_published}}}}};
    return StoreReply::content("text/javascript; charset=utf-8",
                               QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

StoreReply AppServiceRoutes::promotion(const StoreRequest &request) const
{
    // Both device identifiers must be present and non-empty; the promotion itself answers with an
    // empty success.
    if (request.parameter(QStringLiteral("idfa")).toString().isEmpty() ||
        request.parameter(QStringLiteral("tokenContent")).toString().isEmpty())
        return StoreReply::refusal(1, QStringLiteral("缺少设备标识"));
    return StoreReply::success();
}

StoreReply AppServiceRoutes::changeVersion(const StoreRequest &request)
{
    const QJsonValue sent = request.parameter(QStringLiteral("version"));
    // A call without a version keeps the current one, so the verdict alone can be changed.
    const QString published = sent.isUndefined() ? m_published : sent.toString();
    // A version is its numbers alone: one with more after them ("2.5.0 beta") would be read in part.
    qsizetype numbersEnd = 0;
    // numbersEnd is where the parsing stopped: for "2.5.0 beta" it is 5 against a size of 10, so
    // that version is refused.
    if (QVersionNumber::fromString(published, &numbersEnd).isNull() || numbersEnd != published.size())
        return StoreReply::refusal(1, QStringLiteral("version 应为以点分隔的数字，例如 2.4.0"));
    const std::optional<qint64> verdict = request.integerParameter(QStringLiteral("verdict"), m_verdict);
    if (!verdict || *verdict < 0 || *verdict > 2)
        return StoreReply::refusal(1, QStringLiteral("verdict 应为 0、1 或 2"));
    // Both values are written only after both checks pass, so a refused call changes neither.
    m_published = published;
    m_verdict = *verdict;
    return StoreReply::success(
        {{QStringLiteral("version"), m_published}, {QStringLiteral("verdict"), m_verdict}});
}
