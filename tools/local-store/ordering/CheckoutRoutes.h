#pragma once

#include <QString>

#include "ordering/OrderPricing.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class AddressBook;
class Carts;
class Orders;
class RouteTable;
class Sessions;
class Stock;

// Pricing and creating orders: /order/postprice prices lines for anyone; /order/add (buy now) and
// /order/add/v3 (the carts) make the orders of a logged-in shopper; the goods an order from the carts
// was made of leave the shopper's server cart. Both take an array of lines; the
// first carries the session, `addressId`, the note (`description`) and `deviceId`, and may carry
// `requestId`, the purchase's idempotency key: a key the shopper used before gets the orders it made
// then, so a second tap or a repeated request never buys twice.
//
// Creation prices every line from the store's own prices, takes the stock, copies the address and
// splits the goods into one order per vendor (several ids come back joined by ":"), each carrying its
// share of the purchase's add-on discount (Orders). It refuses, making nothing, with:
//   -801  a line's `allPrice` is not what the store charges for it now: the shopper saw an old price;
//   -88   a SKU has too little stock left, or the store no longer sells it, or the flash-sale lines of
//         a product come, with what the shopper bought in the same sale, to more than one shopper may buy;
//   -802  a line asks for the flash price and the flash sale is over (or does not list the product).
class CheckoutRoutes {
public:
    static constexpr int kMaxNoteLength = 200;
    static constexpr int kMaxRequestIdLength = 64;

    CheckoutRoutes(const Shelf &shelf, Stock &stock, Orders &orders, const AddressBook &addresses,
                   const Sessions &sessions, Carts &carts);

    void addTo(RouteTable &routes);

private:
    StoreReply price(const StoreRequest &request) const;
    StoreReply create(const StoreRequest &request, bool fromCart);
    // Takes the stock of every line, or none of it; the line that lacks stock otherwise.
    const OrderPricing::Line *takeStock(const std::vector<OrderPricing::Line> &lines);
    StoreReply purchaseReply(const QString &orderIds);

    OrderPricing m_pricing;
    Stock &m_stock;
    Orders &m_orders;
    const AddressBook &m_addresses;
    const Sessions &m_sessions;
    Carts &m_carts;
};
