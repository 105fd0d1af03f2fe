#pragma once

#include <optional>

#include "ordering/Orders.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class NoticeBoard;
class RouteTable;
class Shelf;
class Stock;
class StoreClock;

// What the store's staff do to orders, on store-only paths for tests and a newcomer's walk. An order
// is named by its number, `orderSn` (whole, or as much of its end as the client shows as 订单号), or
// by `orderId`:
//   POST /_store/order/ship      {"orderSn": "...", "parcelCode": "..."}: a paid order leaves with a
//                                parcel (a code is made up when none is given), and its shopper gets
//                                parcel news;
//   POST /_store/order/state     {"orderSn": "...", "state": name}: sets an order's state directly;
//   POST /_store/orders/expire   lets every unpaid order expire now;
//   POST /_store/orders/deadline {"seconds": N}: how long new orders wait for their payment;
//   POST /_store/goods/stock     {"productId": N, "skuProps": "...", "stock": N}, or with "flash": true
//                                and no SKU for the product's flash-sale allotment: what is left.
class OrderStaffRoutes {
public:
    static constexpr qint64 kMaxDeadlineSeconds = 7 * 24 * 3600;
    static constexpr int kMaxStock = 100000;

    OrderStaffRoutes(Orders &orders, Stock &stock, const Shelf &shelf, const StoreClock &clock,
                     NoticeBoard &notices);

    void addTo(RouteTable &routes);
    // The states /_store/order/state takes.
    static QString stateNames();
    // What --help tells of orders: how creation and payment refuse, and the staff's paths.
    static QString help();

private:
    // The order the request names; none when there is no such order.
    std::optional<Orders::Order> namedOrder(const StoreRequest &request);
    void shipOrder(Orders::Order &order, const QString &parcelCode);
    StoreReply ship(const StoreRequest &request);
    StoreReply setState(const StoreRequest &request);
    StoreReply expire();
    StoreReply setDeadline(const StoreRequest &request);
    StoreReply setStock(const StoreRequest &request);

    Orders &m_orders;
    Stock &m_stock;
    const Shelf &m_shelf;
    const StoreClock &m_clock;
    NoticeBoard &m_notices;
};
