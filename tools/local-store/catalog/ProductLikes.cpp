#include "catalog/ProductLikes.h"

#include <optional>

#include "accounts/Sessions.h"
#include "catalog/Catalog.h"
#include "person-centre/Likes.h"
#include "server/RouteTable.h"

ProductLikes::ProductLikes(Likes &likes, const Sessions &sessions, const Catalog &catalog)
    : m_likes(likes), m_sessions(sessions), m_catalog(catalog)
{
}

void ProductLikes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/praise"),
               [this](const StoreRequest &request) { return like(request, true); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/praise/cancel"),
               [this](const StoreRequest &request) { return like(request, false); });
}

StoreReply ProductLikes::like(const StoreRequest &request, bool liked)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    if (!productId || !m_catalog.product(*productId))
        return StoreReply::refusal(1, QStringLiteral("商品不存在"));
    // Liking twice, or taking back a like that is not there, leaves the like as asked.
    m_likes.likeProduct(*user.id, *productId, liked);
    return StoreReply::success({{QStringLiteral("praiseCount"), count(*productId)}});
}

bool ProductLikes::likedBy(const StoreRequest &request, qint64 productId) const
{
    const Sessions::User user = m_sessions.resolve(request);
    return user && m_likes.likesProduct(*user.id, productId);
}

int ProductLikes::count(qint64 productId) const
{
    const Catalog::Product *product = m_catalog.product(productId);
    return (product ? product->praiseCount : 0) + m_likes.productLikes(productId);
}
