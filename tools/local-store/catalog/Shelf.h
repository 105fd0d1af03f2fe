#pragma once

#include <QString>

#include <optional>

#include "catalog/Catalog.h"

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
    };
    enum class Problem { None, NoProduct, NoSku, FlashOver };

    Shelf(const Catalog &catalog, const HomeFeed &feed, HomeFeedRoutes &flashSale, StateDatabase &database);

    void createTables();

    // The SKU `skuProps` of the product, at the flash price when `flash` asks for it; none with
    // *problem when the store does not sell it (or, asked at the flash price, the sale is not running
    // for it).
    std::optional<Item> item(qint64 productId, const QString &skuProps, bool flash, Problem *problem) const;
    // The product the store sells under that id; null once it no longer does.
    const Catalog::Product *product(qint64 productId) const;
    // The catalogue's product, on the shelf or not.
    const Catalog::Product *catalogProduct(qint64 productId) const { return m_catalog.product(productId); }
    // Takes a product of the catalogue off the shelf or puts it back.
    void setOnSale(qint64 productId, bool onSale);

private:
    const Catalog &m_catalog;
    const HomeFeed &m_feed;
    HomeFeedRoutes &m_flashSale;
    StateDatabase &m_database;
};
