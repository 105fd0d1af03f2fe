/*
 * Answers the two like lists. listCall works out who is asking and which page; products() turns
 * liked ids into catalog list items, and reports() turns stored report likes into list entries.
 * Products can be listed for a device without a session, reports only for a logged-in user.
 */
#include "person-centre/LikeRoutes.h"

#include <QJsonArray>
#include <QJsonObject>

#include "accounts/Sessions.h"
#include "catalog/Catalog.h"
#include "catalog/Likes.h"
#include "media/MediaRoutes.h"
#include "server/RouteTable.h"

LikeRoutes::LikeRoutes(const Likes &likes, const Sessions &sessions, const Catalog &catalog)
    : m_likes(likes), m_sessions(sessions), m_catalog(catalog)
{
}

void LikeRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/praiseProducts/v3"),
               [this](const StoreRequest &request) { return products(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/praiseNews"),
               [this](const StoreRequest &request) { return reports(request); });
}

std::optional<LikeRoutes::ListCall> LikeRoutes::listCall(const StoreRequest &request,
                                                         StoreReply *refusal) const
{
    ListCall call;
    // A non-empty token, or a userId that is absent or not 0 (an empty optional compares unequal
    // to 0), claims a session that must resolve. Only an empty token with userId 0 falls through
    // to the device.
    if (!request.text(QStringLiteral("token")).isEmpty() ||
        request.integerParameter(QStringLiteral("userId")) != 0) {
        const Sessions::User user = m_sessions.resolve(request);
        if (!user) {
            *refusal = user.refusal;
            return std::nullopt;
        }
        call.liker = Likes::Liker::user(*user.id);
    } else if (const std::optional<QString> device = request.deviceId(QStringLiteral("tokenContent"))) {
        call.liker = Likes::Liker::ofDevice(*device);
    }
    // The page is read after the liker, so a bad session is refused before a bad page.
    const std::optional<PageRequest> page = PageRequest::read(request, refusal);
    if (!page) return std::nullopt;
    call.page = *page;
    return call;
}

StoreReply LikeRoutes::products(const StoreRequest &request) const
{
    StoreReply refusal;
    const std::optional<ListCall> call = listCall(request, &refusal);
    if (!call) return refusal;
    QJsonArray result;
    // An empty liker gets an empty list rather than a refusal.
    if (!call->liker.userId && call->liker.device.isEmpty())
        return StoreReply::success({{QStringLiteral("result"), result}});
    // Liked products the catalog no longer has are left out of the page.
    for (const qint64 productId : m_likes.likedProducts(call->liker, call->page.offset, call->page.size)) {
        // Ids the catalog no longer has give null and are skipped, so a page may hold fewer than
        // page.size items.
        if (const Catalog::Product *product = m_catalog.product(productId)) {
            QJsonObject item = Catalog::listItem(*product, request.origin);
            // Every item in this list is liked, so isPraise is always 1; isFlash is fixed at 0.
            item.insert(QStringLiteral("isPraise"), 1);
            item.insert(QStringLiteral("isFlash"), 0);
            result.append(item);
        }
    }
    return StoreReply::success({{QStringLiteral("result"), result}});
}

StoreReply LikeRoutes::reports(const StoreRequest &request) const
{
    StoreReply refusal;
    const std::optional<ListCall> call = listCall(request, &refusal);
    if (!call) return refusal;
    QJsonArray result;
    // Report likes are kept only per user, so a device liker gets an empty list.
    if (!call->liker.userId) return StoreReply::success({{QStringLiteral("result"), result}});
    for (const Likes::Report &report :
         m_likes.likedReports(*call->liker.userId, call->page.offset, call->page.size)) {
        result.append(QJsonObject{
            {QStringLiteral("dailyId"), report.dailyId},
            {QStringLiteral("type"), report.type},
            {QStringLiteral("title"), report.title},
            {QStringLiteral("bgImg"), MediaRoutes::pictureAddress(request.origin, report.picture)}});
    }
    return StoreReply::success({{QStringLiteral("result"), result}});
}
