#pragma once

#include <optional>

#include "accounts/Sessions.h"
#include "ordering/OrderRecords.h"
#include "ordering/Orders.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Reviews;
class RouteTable;
class StoreClock;

// The shopper's calls on orders, each for a live session and the shopper's own orders only (another
// shopper's order reads as not there):
// - the lists /order/list (all), /order/list/wpay (awaiting payment, with `loseOrderCounts`),
//   /order/list/lose (cancelled or expired), /order/list/wait (paid, awaiting receipt),
//   /order/list/wcom/ios and /order/list/hcom/ios (the bought items awaiting a review, and those
//   reviewed, one array per order); all paged by `currentPage` and `number`, newest first;
// - /order/detail, /order/wuliu (the parcel's trace; -22 while the order has no parcel);
// - /order/cancel (an unpaid order), /order/receive (a shipped one), /order/delete (a cancelled,
//   expired, refunded or completed one).
class OrderRoutes {
public:
    static constexpr int kNoParcel = -22;

    OrderRoutes(Orders &orders, const OrderRecords &records, const Reviews &reviews, const Sessions &sessions,
                const StoreClock &clock);

    void addTo(RouteTable &routes);

private:
    StoreReply list(const StoreRequest &request, Orders::List list);
    StoreReply reviewList(const StoreRequest &request, bool reviewed);
    StoreReply detail(const StoreRequest &request);
    StoreReply trace(const StoreRequest &request);
    StoreReply cancel(const StoreRequest &request);
    StoreReply receive(const StoreRequest &request);
    StoreReply remove(const StoreRequest &request);

    // The shopper's order the request names by `orderId`; none with *refusal otherwise.
    std::optional<Orders::Order> order(const StoreRequest &request, StoreReply *refusal,
                                       Sessions::UserId userIdSent = Sessions::UserId::Required);

    Orders &m_orders;
    const OrderRecords &m_records;
    const Reviews &m_reviews;
    const Sessions &m_sessions;
    const StoreClock &m_clock;
};
