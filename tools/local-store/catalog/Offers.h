#pragma once

#include <QSet>
#include <QString>

#include <optional>

#include "net/CartStatus.h"

#include "catalog/Catalog.h"
#include "catalog/Shelf.h"
#include "catalog/Stock.h"

// What the store offers of a SKU now, and how many of it one shopper may hold: the one answer that the
// SKU lists, the carts' adds and the carts' lines read, so that what one call says can be bought the
// next one sells. While the flash sale runs and lists the product, every SKU of it is sold at the flash
// price from the sale's allotment of the product, at most the sale's limit per shopper, whatever the
// SKU's own stock: once the allotment is gone the product is sold out until the sale ends. Otherwise a
// SKU is sold from its own stock, at most kLineLimit in one line.
class Offers {
public:
    // How a line of the goods stands: on sale, sold out, off the shelf (or a SKU the product no longer
    // has). The numbers are the cart's reply statuses.
    enum Status {
        Valid = cartstatus::kOnSale,
        SoldOut = cartstatus::kSoldOut,
        OffShelf = cartstatus::kOffShelf
    };
    // The ordinary purchase limit of one line; stock may set a lower one.
    static constexpr int kLineLimit = 99;

    // A product's SKU as the store sells it now.
    struct Goods {
        const Catalog::Product *product = nullptr;  // null: the catalogue no longer has the product
        std::optional<Shelf::Item> item;            // none: off the shelf, or no such SKU
        std::optional<Shelf::Item> flashItem;       // while the running flash sale lists the product
        int stock = 0;                              // what is left of the SKU
        int flashLimit = 0;  // what is left of the sale's allotment, at most its limit per shopper
        // The SKU as people read it, also off the shelf; empty once the catalogue no longer has it.
        QString skuDesc;

        bool onShelf() const { return item.has_value(); }
        bool inFlashSale() const { return flashItem.has_value(); }
        Status status(bool flash) const;
        // How many one shopper may hold of it; a new line is sold as flash exactly when inFlashSale().
        int limit(bool flash) const;
        // The line's item: the flash-sale one for a flash line.
        const Shelf::Item &sold(bool flash) const { return flash ? *flashItem : *item; }
    };

    // What the state says of some products' goods at one moment. Goods told from it need nothing more
    // of the state, so they may be told on any thread, without the state's lock.
    struct Standing {
        Shelf::Standing shelf;
        Stock::Left left;
    };

    Offers(const Shelf &shelf, const Stock &stock);

    // What the state says now of these products' goods, in a few reads however many they are.
    Standing standing(const QSet<qint64> &productIds) const;
    // The goods as `standing` has them; it must have been read for the product.
    Goods goods(const Standing &standing, qint64 productId, const QString &skuProps) const;

private:
    const Shelf &m_shelf;
    const Stock &m_stock;
};
