#pragma once

#include <QString>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class AfterSaleCases;
class Orders;
class RouteTable;

// What the store's staff do to after-sale cases, on store-only paths for tests and a newcomer's walk:
//   POST /_store/payback/advance {"id": N, "action": "approve"|"refund"|"exchange"|"reject", "note": "..."}
//   POST /_store/payback/start   {"orderId": N, "productId": N, "reason": "..."}: the store refunds a
//                                line of a paid order of its own accord.
class AfterSaleStaffRoutes {
public:
    AfterSaleStaffRoutes(AfterSaleCases &cases, Orders &orders);

    void addTo(RouteTable &routes);
    static QString help();

private:
    StoreReply advance(const StoreRequest &request);
    StoreReply start(const StoreRequest &request);

    AfterSaleCases &m_cases;
    Orders &m_orders;
};
