/*
 * Serves the two review routes through one handler, which the rated flag steers: the upload route
 * needs a level and may carry photos, while the JSON route has neither. The checks run in order:
 * session, the item's line in the shopper's own order, the order's state, not already reviewed,
 * content length, level, and photos. Photos are taken only after every other check has passed. The
 * review is written, then Orders::setReviewed marks the line.
 */
#include "ordering/ReviewRoutes.h"

#include "accounts/Sessions.h"
#include "catalog/Reviews.h"
#include "media/Uploads.h"
#include "ordering/Orders.h"
#include "server/RouteTable.h"

ReviewRoutes::ReviewRoutes(Orders &orders, Reviews &reviews, Uploads &uploads, const Sessions &sessions)
    : m_orders(orders), m_reviews(reviews), m_uploads(uploads), m_sessions(sessions)
{
}

void ReviewRoutes::addTo(RouteTable &routes)
{
    // Both decode the review's photos on the pictures' lane (SlowWork).
    routes.addMayRunAgain(QStringLiteral("POST"), QStringLiteral("/product/comment/add/v3"),
                          [this](const StoreRequest &request) { return review(request, true); });
    routes.addMayRunAgain(QStringLiteral("POST"), QStringLiteral("/product/comment/add"),
                          [this](const StoreRequest &request) { return review(request, false); });
}

StoreReply ReviewRoutes::review(const StoreRequest &request, bool rated)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const std::optional<qint64> orderId = request.integerParameter(QStringLiteral("orderId"));
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    // find returns nothing for another user's order. A foreign order id therefore gets the same
    // refusal as an item the order lacks.
    std::optional<Orders::Order> order = orderId ? m_orders.find(*user.id, *orderId) : std::nullopt;
    const Orders::Line *line =
        order ? order->line(productId.value_or(0), request.text(QStringLiteral("skuHash"))) : nullptr;
    if (!line) return StoreReply::refusal(1, QStringLiteral("订单中没有这件商品"));
    // Reviewed also passes, and the per-line check below is what turns away a repeat.
    if (order->state != Orders::State::Received && order->state != Orders::State::Reviewed)
        return StoreReply::refusal(1, QStringLiteral("确认收货后才能评价"));
    // Both the line's flag and the review table are checked, so either record alone blocks a
    // second review.
    if (line->reviewed || m_reviews.exists(line->id))
        return StoreReply::refusal(1, QStringLiteral("该商品已评价"));

    const QString content = request.text(QStringLiteral("content"));
    if (content.isEmpty() || content.size() > Reviews::kMaxLength)
        return StoreReply::refusal(1, QStringLiteral("评论应在1到%1个字之间").arg(Reviews::kMaxLength));
    // On the JSON route the level is a fixed 0 and passes. On the upload route, a missing or
    // non-numeric level gives nullopt, and anything outside 1 to 5 is refused.
    const std::optional<qint64> level = rated ? request.integerParameter(QStringLiteral("level")) : 0;
    if (!level || (rated && (*level < 1 || *level > 5)))
        return StoreReply::refusal(1, QStringLiteral("请选择评分"));
    QString problem;
    // A photo limit of 0 on the JSON route. When the request's photos are refused, `problem`
    // carries the reason sent back.
    const std::optional<QStringList> photos =
        m_uploads.keep(request, QStringLiteral("imageUrl"), rated ? kMaxPhotos : 0, *user.id, &problem);
    if (!photos) return StoreReply::refusal(1, problem);

    // The review is stored before the line is marked, and the level is narrowed to int after the
    // range check.
    m_reviews.add(*user.id, order->id, line->id, line->productId, content, int(*level), *photos);
    m_orders.setReviewed(*order, line->id);
    return StoreReply::success();
}
