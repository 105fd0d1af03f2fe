#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

#include "net/CartStatus.h"

#include "catalog/Catalog.h"
#include "catalog/Shelf.h"

class HomeFeed;
class StateDatabase;
class Stock;

// The shoppers' server carts, one per owner: a logged-in user's account, or the device of a shopper
// who is not logged in (known by its identifier), whose lines join the account's cart at the next login.
// A cart keeps only what the shopper chose (product, SKU, count, whether the line is selected and
// whether it was put in at a flash-sale price); whatever the client sends as prices, the answer is
// priced, stocked and totalled from the store's own goods at the moment it is made.
class Carts {
public:
    using Owner = QString;
    static Owner userOwner(qint64 userId);
    static Owner deviceOwner(const QString &deviceId);

    // Reply statuses of a line: on sale, sold out, off the shelf (or a SKU the product no longer has).
    enum LineStatus {
        Valid = cartstatus::kOnSale,
        SoldOut = cartstatus::kSoldOut,
        OffShelf = cartstatus::kOffShelf
    };

    // A product's SKU as the store sells it now.
    struct Goods {
        const Catalog::Product *product = nullptr;  // null: the catalogue no longer has the product
        std::optional<Shelf::Item> item;            // none: off the shelf, or no such SKU
        std::optional<Shelf::Item> flashItem;       // while the running flash sale lists the product
        int stock = 0;                              // what is left of the SKU
        int flashLimit = 0;  // what is left of the sale's allotment, at most its limit per shopper

        bool onShelf() const { return item.has_value(); }
        bool inFlashSale() const { return flashItem.has_value(); }
        LineStatus status(bool flash) const;
        // How many one shopper may hold of it.
        int limit(bool flash) const;
        // The line's item: the flash-sale one for a flash line.
        const Shelf::Item &sold(bool flash) const { return flash ? *flashItem : *item; }
    };

    struct Line {
        qint64 productId = 0;
        QString skuProps;
        qint64 count = 0;
        bool enabled = true;
        bool flash = false;
    };

    // The ordinary purchase limit of one line; stock may set a lower one.
    static constexpr int kLineLimit = 99;

    Carts(StateDatabase &database, const Shelf &shelf, const Stock &stock, const HomeFeed &feed);

    void createTables();

    Goods goods(qint64 productId, const QString &skuProps) const;
    std::optional<Line> line(const Owner &owner, qint64 productId, const QString &skuProps) const;
    int lineCount(const Owner &owner) const;
    // Writes the line, new or changed; a line keeps its place in the cart.
    void put(const Owner &owner, const Line &line);
    void remove(const Owner &owner, qint64 productId, const QString &skuProps);
    // Moves every line of `from` into `to`, adding counts where both hold the same SKU.
    void adopt(const Owner &from, const Owner &to);

    // The whole-cart answer: `result` (the lines, newest first) and the totals.
    QJsonObject wholeCart(const Owner &owner, const QString &origin) const;

private:
    std::vector<Line> lines(const Owner &owner) const;

    StateDatabase &m_database;
    const Shelf &m_shelf;
    const Stock &m_stock;
    const HomeFeed &m_feed;
};
