#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "platform/foundation/Money.h"

class RPIndentDetailsEntity;
class RPProductDetailEntity;

// One line of a purchase as the SKU sheet, the carts, an order's "buy again" and the checkouts hand it
// to one another: which product and SKU, how many, at what price. It holds no session and no device:
// the calls modules alone make a request's body of it (PurchaseCalls, CartCalls, CheckoutCalls) and add
// those. A text that is null is one the line does not have; each call says what it sends for it.
struct PurchaseLine {
    // An amount the store wrote: its value, which sums count, and its text as written ("20.00" stays
    // "20.00"; empty for a null or a key it left out), which goes back to it.
    struct StoreAmount {
        platform::Money value;
        QString text;
    };
    // What the store answered for the line when it priced an order (/order/postprice): its amount and
    // postage, and its add-on offer's texts as it wrote them (null for what it left out), all of which go
    // back to it with the order.
    struct StorePrice {
        StoreAmount allPrice;
        StoreAmount postPrice;
        QString plusAllPrice;
        QString plusPrice;
        QString plusType;
        QString plusTitle;
        QString plusDesc;
    };

    QString productId;
    QString skuProps;  // the SKU key ("12:101;15:203")
    QString skuDesc;   // the SKU as people read it
    qint64 count = 0;
    std::optional<platform::Money> price;  // of one piece: the flash price of a flash-sale line
    bool isFlash = false;
    QString postPrice;  // the postage as the store wrote it ("0": free), which the line sends back so
    QString vendorId;
    QString title;
    QString imageUrl;
    QString isBackapp;
    QString isEnabled;  // a server cart's line: "1" while it is chosen for checkout
    std::optional<StorePrice> priced;

    // postage + price × count, exactly; none without a price, or when the total does not fit in whole
    // fen.
    std::optional<platform::Money> total() const;
    // The line's amount and postage: the store's once it priced the line, else the line's own.
    std::optional<platform::Money> amount() const;
    platform::Money postage() const;
    // The line's amount and postage as an order sends them: the store's once it priced the line, as it
    // wrote them; else the line's own, its total with two decimals ("" when it has none) and its postage
    // as the store wrote it.
    QString amountText() const;
    QString postageText() const;

    // `sum` + `price` × `count` in exact fen: the one way goods are totalled, a line's (its postage +
    // price × count) as a cart's (each line's price × count added in turn). None when the result does
    // not fit in whole fen (a count from a reply can be anything).
    static std::optional<platform::Money> addGoods(platform::Money sum, platform::Money price, qint64 count);
    // The price a record keeps as text ("59.00"), read as a reply's amount; none for a null text.
    static std::optional<platform::Money> priceOf(const QString &text);
    // A product (or a cart line) as a line of none of it yet: its id, picture, title, seller, postage and
    // price, the flash price while it is marked a flash-sale product. Whoever buys it says the SKU and
    // the count.
    static PurchaseLine ofProduct(const RPProductDetailEntity &product);
    // A line of an order made before, to buy again: the price of one piece and the postage as the
    // order has them, every text the store left out sent empty.
    static PurchaseLine ofOrderLine(const RPIndentDetailsEntity &line);
};
