#pragma once

#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <optional>

#include "net/CartStatus.h"

#include "catalog/Catalog.h"
#include "catalog/Shelf.h"
#include "catalog/Stock.h"

// What the store offers of a SKU now: the one answer that the SKU lists, the carts and the orders read, so
// that what one call says can be bought the next one sells. A SKU is sold from its own stock. While the
// flash sale runs and lists the product, every SKU of it is sold at the flash price, from the sale's
// allotment of the product as well as from its own stock: once either is gone the SKU is sold out until
// the sale ends. How many of it one shopper may hold and order is LineLimit's.
class Offers {
public:
    // How a line of the goods stands: on sale, sold out, off the shelf (or a SKU the product no longer
    // has), or holding more than the shopper may order now (LineLimit). The numbers are the cart's reply
    // statuses.
    enum Status {
        Valid = cartstatus::kOnSale,
        SoldOut = cartstatus::kSoldOut,
        OffShelf = cartstatus::kOffShelf,
        OverLimit = cartstatus::kOverLimit
    };
    // The most one line holds, whatever the stock.
    static constexpr int kLineLimit = 99;

    // What a shopper bought of each product at the flash price since the sale began (ms since 1970).
    using FlashPurchases = std::function<std::map<qint64, int>(qint64 userId, qint64 saleStartMs)>;

    // A product's SKU as the store sells it now.
    struct Goods {
        const Catalog::Product *product = nullptr;  // null: the catalogue no longer has the product
        std::optional<Shelf::Item> item;            // none: off the shelf, or no such SKU
        std::optional<Shelf::Item> flashItem;       // while the running flash sale lists the product
        int stock = 0;                              // what is left of the SKU
        int flashLeft = 0;                          // what is left of the sale's allotment of the product
        // The SKU as people read it, also off the shelf; empty once the catalogue no longer has it.
        QString skuDesc;

        bool onShelf() const { return item.has_value(); }
        bool inFlashSale() const { return flashItem.has_value(); }
        // Sold out, or off the shelf, whoever buys; Valid otherwise.
        Status status(bool flash) const;
        // How many one line may hold when the shopper holds and bought nothing else of the product; a new
        // line is sold as flash exactly when inFlashSale().
        int limit(bool flash) const;
        // The line's item: the flash-sale one for a flash line.
        const Shelf::Item &sold(bool flash) const { return flash ? *flashItem : *item; }
    };

    // What the state says of some products' goods at one moment, for one shopper. Goods told from it need
    // nothing more of the state, so they may be told on any thread, without the state's lock.
    struct Standing {
        Shelf::Standing shelf;
        Stock::Left left;
        // What the shopper bought of each product at the flash price in the running sale.
        std::map<qint64, int> flashBought;
    };

    // `purchases` tells what a user bought in a sale; without it, nobody bought anything.
    Offers(const Shelf &shelf, Stock &stock, FlashPurchases purchases = {});

    // What the state says now of these products' goods, in a few reads however many they are, for the
    // user `buyer` (none: a shopper without an account, who bought nothing).
    Standing standing(const QSet<qint64> &productIds, std::optional<qint64> buyer = std::nullopt) const;
    // The goods as `standing` has them; it must have been read for the product.
    Goods goods(const Standing &standing, qint64 productId, const QString &skuProps) const;
    // Takes `count` of the goods for an order line (`flash`: at the flash price, from the allotment too);
    // false, taking nothing, when less is left.
    bool take(const Goods &goods, bool flash, int count);

private:
    const Shelf &m_shelf;
    Stock &m_stock;
    FlashPurchases m_purchases;
};
