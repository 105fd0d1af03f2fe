#pragma once

#include "StoreReply.h"
#include "StoreRequest.h"

class Orders;
class RouteTable;
class Shelf;
class Stock;
class StoreClock;

// What the store's staff do to orders, on store-only paths for tests and a newcomer's walk:
//   POST /_store/order/ship      {"orderId": N, "parcelCode": "..."}: a paid order leaves with a
//                                parcel (a code is made up when none is given);
//   POST /_store/order/state     {"orderId": N, "state": name}: sets an order's state directly;
//   POST /_store/orders/expire   lets every unpaid order expire now;
//   POST /_store/orders/deadline {"seconds": N}: how long new orders wait for their payment;
//   POST /_store/goods/stock     {"productId": N, "skuProps": "...", "stock": N}, or with "flash": true
//                                and no SKU for the product's flash-sale allotment: what is left.
class OrderStaffRoutes {
public:
    static constexpr qint64 kMaxDeadlineSeconds = 7 * 24 * 3600;
    static constexpr int kMaxStock = 100000;

    OrderStaffRoutes(Orders &orders, Stock &stock, const Shelf &shelf, const StoreClock &clock);

    void addTo(RouteTable &routes);
    // The states /_store/order/state takes.
    static QString stateNames();
    // What --help tells of orders: how creation and payment refuse, and the staff's paths.
    static QString help();

private:
    StoreReply ship(const StoreRequest &request);
    StoreReply setState(const StoreRequest &request);
    StoreReply expire();
    StoreReply setDeadline(const StoreRequest &request);
    StoreReply setStock(const StoreRequest &request);

    Orders &m_orders;
    Stock &m_stock;
    const Shelf &m_shelf;
    const StoreClock &m_clock;
};
