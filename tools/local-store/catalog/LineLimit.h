#pragma once

#include <QString>

#include <map>

#include "catalog/Offers.h"

// How many of a SKU one shopper may hold in a cart line and buy in an order line: the one rule of the
// carts (add, update, the login's join and the list) and of the orders (pricing and making). A line holds
// at most Offers::kLineLimit pieces and what is left of its SKU; a line at the flash price also at most
// what is left of the sale's allotment of its product and the sale's limit per shopper. The flash-price
// lines of one product share the allotment and the limit with each other and with what the shopper
// bought in the sale before: lines are counted one after another (count()), each allowed what the lines
// counted before it left.
class LineLimit {
public:
    explicit LineLimit(const Offers::Standing &standing);

    // The most a line of the goods may hold beside the lines counted so far; 0 when none.
    int room(const Offers::Goods &goods, bool flash) const;
    // How a line of `pieces` of the goods stands beside them: OverLimit when it holds more than room(),
    // though the goods themselves are not sold out.
    Offers::Status status(const Offers::Goods &goods, bool flash, qint64 pieces) const;
    // Why a line of the goods may hold no more than room(), as the shopper reads it.
    QString reason(const Offers::Goods &goods, bool flash) const;
    // Counts a line of `pieces` of the goods, which the lines after it share the flash limits with.
    void count(const Offers::Goods &goods, bool flash, qint64 pieces);

private:
    // The room the stock leaves (the SKU's, and the allotment's at the flash price); the room the limit
    // per shopper leaves a flash line. Either may be below 0.
    qint64 stockRoom(const Offers::Goods &goods, bool flash) const;
    qint64 shopperRoom(const Offers::Goods &goods) const;
    qint64 counted(qint64 productId) const;

    std::map<qint64, int> m_bought;
    std::map<qint64, qint64> m_counted;  // flash-price pieces of each product counted so far
};
