#pragma once

#include <QString>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class RouteTable;
class Shelf;

// What the store's staff do to the shelf, on a store-only path:
//   POST /_store/goods/shelf {"productId": N, "onSale": false|true}: takes a product off the shelf or
//                            puts it back.
class ShelfStaffRoutes {
public:
    explicit ShelfStaffRoutes(Shelf &shelf);

    void addTo(RouteTable &routes);
    static QString help();

private:
    StoreReply setShelf(const StoreRequest &request);

    Shelf &m_shelf;
};
