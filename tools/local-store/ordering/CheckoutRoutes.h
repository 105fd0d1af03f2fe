#pragma once

#include <QString>

#include "catalog/Offers.h"
#include "ordering/OrderPricing.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class AddressBook;
class Carts;
class Orders;
class RouteTable;
class Sessions;
class Stock;

// Pricing and creating orders: /order/postprice prices lines for anyone, and refuses as creation would
// a line past what the shopper may buy (-88; with a session, counting what the shopper bought in the
// flash sale); /order/add (buy now) and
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
//   -88   a SKU has too little stock left, or the store no longer sells it, or a line holds more than one
//         shopper may (LineLimit: the most a line holds, and the flash-sale lines of a product, with what
//         the shopper bought in the same sale, at most the sale's limit per shopper);
//   -802  a line asks for the flash price and the flash sale is over (or does not list the product).
class CheckoutRoutes {
public:
    static constexpr int kMaxNoteLength = 200;
    static constexpr int kMaxRequestIdLength = 64;

    CheckoutRoutes(const Shelf &shelf, Offers &offers, Stock &stock, Orders &orders,
                   const AddressBook &addresses, const Sessions &sessions, Carts &carts);

    void addTo(RouteTable &routes);

private:
    StoreReply price(const StoreRequest &request) const;
    StoreReply create(const StoreRequest &request, bool fromCart);
    // The goods of each line when the shopper (`buyer`, none for a shopper without a session) may buy
    // every line as it stands (LineLimit); none with *refusal otherwise.
    std::optional<std::vector<Offers::Goods>> admitted(const std::vector<OrderPricing::Line> &lines,
                                                       std::optional<qint64> buyer,
                                                       StoreReply *refusal) const;
    // Takes the stock of every line (of `goods`), or none of it; the line that lacks stock otherwise.
    const OrderPricing::Line *takeStock(const std::vector<OrderPricing::Line> &lines,
                                        const std::vector<Offers::Goods> &goods);
    StoreReply purchaseReply(const QString &orderIds);

    OrderPricing m_pricing;
    Offers &m_offers;
    Stock &m_stock;
    Orders &m_orders;
    const AddressBook &m_addresses;
    const Sessions &m_sessions;
    Carts &m_carts;
};
