/*
 * Serves the shopper's order calls. addTo binds each POST path to a member. Every handler first
 * resolves the session, then reads or changes orders through Orders and shapes the reply through
 * OrderRecords. The handlers that act on a single order share order(), which ties `orderId` to the
 * resolved user. Every Orders lookup first lets overdue unpaid orders expire, so the states
 * checked here are current.
 */
#include "ordering/OrderRoutes.h"

#include <QJsonArray>

#include "catalog/Reviews.h"
#include "ordering/ParcelTrace.h"
#include "server/PageRequest.h"
#include "server/RouteTable.h"
#include "state/StoreClock.h"

namespace {

// Code 1 is the refusal code for every order check in this file; only trace's missing parcel uses
// another.
StoreReply refusedFor(const QString &reason) { return StoreReply::refusal(1, reason); }

}  // namespace

OrderRoutes::OrderRoutes(Orders &orders, const OrderRecords &records, const Reviews &reviews,
                         const Sessions &sessions, const StoreClock &clock)
    : m_orders(orders), m_records(records), m_reviews(reviews), m_sessions(sessions), m_clock(clock)
{
}

void OrderRoutes::addTo(RouteTable &routes)
{
    const QString post = QStringLiteral("POST");
    const struct {
        const char *path;
        Orders::List list;
    } lists[] = {{"/order/list", Orders::List::All},
                 {"/order/list/wpay", Orders::List::AwaitingPayment},
                 {"/order/list/lose", Orders::List::Invalid},
                 {"/order/list/wait", Orders::List::AwaitingReceipt}};
    // C++17 cannot capture a structured binding directly, so the init-capture `list = list` copies
    // the enum into each lambda, and each path keeps its own list.
    for (const auto &[path, list] : lists) {
        routes.add(post, QString::fromLatin1(path),
                   [this, list = list](const StoreRequest &request) { return this->list(request, list); });
    }
    routes.add(post, QStringLiteral("/order/list/wcom/ios"),
               [this](const StoreRequest &request) { return reviewList(request, false); });
    routes.add(post, QStringLiteral("/order/list/hcom/ios"),
               [this](const StoreRequest &request) { return reviewList(request, true); });
    routes.add(post, QStringLiteral("/order/detail"),
               [this](const StoreRequest &request) { return detail(request); });
    routes.add(post, QStringLiteral("/order/wuliu"),
               [this](const StoreRequest &request) { return trace(request); });
    routes.add(post, QStringLiteral("/order/cancel"),
               [this](const StoreRequest &request) { return cancel(request); });
    routes.add(post, QStringLiteral("/order/receive"),
               [this](const StoreRequest &request) { return receive(request); });
    routes.add(post, QStringLiteral("/order/delete"),
               [this](const StoreRequest &request) { return remove(request); });
}

std::optional<Orders::Order> OrderRoutes::order(const StoreRequest &request, StoreReply *refusal,
                                                Sessions::UserId userIdSent)
{
    // The session comes from the `token` parameter. userIdSent is handed on unchanged and is
    // Required unless a caller passes otherwise.
    const Sessions::User user = m_sessions.resolve(request, QStringLiteral("token"), userIdSent);
    if (!user) {
        *refusal = user.refusal;
        return std::nullopt;
    }
    const std::optional<qint64> orderId = request.integerParameter(QStringLiteral("orderId"));
    // find matches both the user and the order id and skips deleted rows. So a missing orderId,
    // another shopper's order and a deleted order all end in the same code-1 refusal.
    std::optional<Orders::Order> found = orderId ? m_orders.find(*user.id, *orderId) : std::nullopt;
    if (!found) *refusal = refusedFor(QStringLiteral("订单不存在"));
    return found;
}

StoreReply OrderRoutes::list(const StoreRequest &request, Orders::List list)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    StoreReply refusal;
    const std::optional<PageRequest> page = PageRequest::read(request, &refusal);
    if (!page) return refusal;
    QJsonArray items;
    for (const Orders::Order &order : m_orders.page(*user.id, list, page->offset, page->size)) {
        // The awaiting-receipt list is the only one with its own item shape; the other lists all
        // use listItem.
        items.append(list == Orders::List::AwaitingReceipt
                         ? m_records.awaitingReceiptItem(order, request.origin)
                         : m_records.listItem(order, request.origin));
    }
    QJsonObject reply{{QStringLiteral("result"), items}};
    // Only the awaiting-payment reply carries loseOrderCounts. It counts all of the shopper's
    // undeleted cancelled or expired orders, not just one page of them.
    if (list == Orders::List::AwaitingPayment)
        reply.insert(QStringLiteral("loseOrderCounts"), m_orders.count(*user.id, Orders::List::Invalid));
    return StoreReply::success(reply);
}

StoreReply OrderRoutes::reviewList(const StoreRequest &request, bool reviewed)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    StoreReply refusal;
    const std::optional<PageRequest> page = PageRequest::read(request, &refusal);
    if (!page) return refusal;
    QJsonArray orders;
    // Reviewed holds orders with at least one reviewed line, while AwaitingReview holds Received
    // ones. So a Received order with only some lines reviewed appears in both lists.
    const Orders::List list = reviewed ? Orders::List::Reviewed : Orders::List::AwaitingReview;
    for (const Orders::Order &order : m_orders.page(*user.id, list, page->offset, page->size))
        orders.append(m_records.reviewItems(order, request.origin, reviewed, m_reviews.levels(order.id)));
    return StoreReply::success({{QStringLiteral("result"), orders}});
}

StoreReply OrderRoutes::detail(const StoreRequest &request)
{
    StoreReply refusal;
    const std::optional<Orders::Order> found = order(request, &refusal);
    return found ? StoreReply::success(m_records.detail(*found, request.origin)) : refusal;
}

StoreReply OrderRoutes::trace(const StoreRequest &request)
{
    // The all-orders list asks with the token alone.
    StoreReply refusal;
    const std::optional<Orders::Order> found = order(request, &refusal, Sessions::UserId::MayBeLeftOut);
    if (!found) return refusal;
    // setShipped always writes a parcel code, so an empty one means the order has not shipped.
    // That case gets kNoParcel (-22) instead of code 1.
    if (found->parcelCode.isEmpty())
        return StoreReply::refusal(kNoParcel, QStringLiteral("订单还未发货，暂无物流信息"));
    // The entries are built from the order and the clock's current time, so the same parcel shows
    // more entries as the clock moves on.
    return StoreReply::success(
        {{QStringLiteral("result"),
          QJsonObject{{QStringLiteral("message"), QStringLiteral("ok")},
                      {QStringLiteral("tmsCode"), found->parcelCode},
                      {QStringLiteral("tmsComName"), found->carrier},
                      {QStringLiteral("data"), parcelTrace::entries(*found, m_clock.nowMs())}}}});
}

StoreReply OrderRoutes::cancel(const StoreRequest &request)
{
    StoreReply refusal;
    std::optional<Orders::Order> found = order(request, &refusal);
    if (!found) return refusal;
    // Only an unpaid order can be cancelled. Cancelled and expired orders, including one that
    // expired during the lookup, share one message; every other state gets the other.
    if (found->state != Orders::State::AwaitingPayment)
        return refusedFor(found->state == Orders::State::Expired || found->state == Orders::State::Cancelled
                              ? QStringLiteral("订单已失效")
                              : QStringLiteral("订单已支付，无法取消，请申请售后"));
    // setState gives the order's stock back and re-divides the purchase's discount among its
    // remaining orders.
    m_orders.setState(*found, Orders::State::Cancelled);
    return StoreReply::success();
}

StoreReply OrderRoutes::receive(const StoreRequest &request)
{
    StoreReply refusal;
    std::optional<Orders::Order> found = order(request, &refusal);
    if (!found) return refusal;
    // A Paid order and any other non-Shipped state get separate messages. setReceived stamps
    // receivedAt before it switches the state.
    if (found->state == Orders::State::Paid) return refusedFor(QStringLiteral("订单还未发货"));
    if (found->state != Orders::State::Shipped) return refusedFor(QStringLiteral("订单不在待收货状态"));
    m_orders.setReceived(*found);
    return StoreReply::success();
}

StoreReply OrderRoutes::remove(const StoreRequest &request)
{
    StoreReply refusal;
    const std::optional<Orders::Order> found = order(request, &refusal);
    if (!found) return refusal;
    // Deletion needs no open claims and one of four final states. Received is not one of them, so
    // a received order stays until it becomes Reviewed or Refunded.
    const bool ended = found->openClaims == 0 &&
                       (found->state == Orders::State::Cancelled || found->state == Orders::State::Expired ||
                        found->state == Orders::State::Refunded || found->state == Orders::State::Reviewed);
    if (!ended) return refusedFor(QStringLiteral("进行中的订单不能删除"));
    // The delete is soft: the row keeps deleted = 1 and find skips it from then on. A second
    // delete therefore reads as no such order.
    m_orders.setDeleted(*found);
    return StoreReply::success();
}
