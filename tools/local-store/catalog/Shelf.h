#pragma once

#include <QSet>
#include <QString>

#include <optional>
#include <unordered_map>

#include "catalog/Catalog.h"
#include "catalog/PriceRule.h"
#include "catalog/ProductFacts.h"

class HomeFeed;
class HomeFeedRoutes;
class StateDatabase;

// What the store sells now and at what price, as orders are priced: a SKU of a product of the catalog
// at its own price, or, while the flash sale runs and lists the product, at the flash price from the
// sale's allotment. Prices come from here whatever a client says they are. The store's staff take a
// product off the shelf, and put it back (ShelfStaffRoutes); the state keeps which are off.
class Shelf {
public:
    struct Item {
        qint64 productId = 0;
        QString title;
        QString skuProps;
        QString skuDesc;
        QString picture;  // a picture of the store's PictureShop
        qint64 unitFen = 0;
        qint64 postFen = 0;  // freight of a line of it
        bool flash = false;
        int initialStock = 0;  // before the store's first sale of it
        qint64 vendorId = 0;
        bool backapp = false;
        bool addOn = false;  // counts towards the add-on offer
        // At the flash price: how many one shopper may buy in the sale, and when the sale began.
        int flashPerShopper = 0;
        qint64 flashSaleStart = 0;  // ms since 1970

        // A line of `count` of it, as PriceRule prices it.
        PriceRule::Line priced(qint64 count) const { return {unitFen, count, postFen, addOn}; }
    };
    enum class Problem { None, NoProduct, NoSku, FlashOver };
    // What the state says of the shelf at one moment: which products are off it, and since when the
    // flash sale runs (none between sales). Items told from it need nothing more of the state.
    struct Standing {
        QSet<qint64> offShelf;
        std::optional<qint64> flashSaleStart;  // ms since 1970
    };

    Shelf(const Catalog &catalog, const HomeFeed &feed, HomeFeedRoutes &flashSale, StateDatabase &database);

    void createTables();

    Standing standing() const;
    // The SKU `skuProps` of the product, at the flash price when `flash` asks for it; none with
    // *problem when the store does not sell it (or, asked at the flash price, the sale is not running
    // for it).
    std::optional<Item> item(qint64 productId, const QString &skuProps, bool flash, Problem *problem) const;
    // The same as `standing` has it: this reads only the catalogue and the feed, so it may be asked
    // on any thread, without the state.
    std::optional<Item> item(const Standing &standing, qint64 productId, const QString &skuProps, bool flash,
                             Problem *problem) const;
    // The product the store sells under that id; null once it no longer does.
    const Catalog::Product *product(qint64 productId) const;
    // The catalogue's product, on the shelf or not.
    const Catalog::Product *catalogProduct(qint64 productId) const { return m_catalog.product(productId); }
    // The facts of a product of the catalogue, made once: they never change, and every price, SKU and
    // picture the shelf tells comes from them.
    const ProductFacts &facts(const Catalog::Product &product) const { return m_facts.at(product.productId); }
    // Takes a product of the catalogue off the shelf or puts it back.
    void setOnSale(qint64 productId, bool onSale);

private:
    const Catalog &m_catalog;
    const HomeFeed &m_feed;
    HomeFeedRoutes &m_flashSale;
    StateDatabase &m_database;
    std::unordered_map<qint64, ProductFacts> m_facts;
};
