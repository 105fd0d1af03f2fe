#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// How the store prices a purchase: the one rule of the cart's totals, of /order/postprice and of what
// the orders charge. Each line costs its goods (the price of one × the count) and its own postage, so
// the orders a purchase is split into (one per vendor) charge each their own lines' postage and
// together what the cart showed; the add-on offer takes its discount off the whole purchase once the
// goods that have the offer come to its threshold (their goods alone: postage never counts towards it),
// and each order of the purchase carries its share of that discount.
class PriceRule {
public:
    struct Line {
        qint64 unitFen = 0;
        qint64 count = 0;
        qint64 postFen = 0;  // the line's own postage, whatever its count
        bool addOn = false;  // its goods count towards the add-on offer

        qint64 goodsFen() const { return unitFen * count; }
        qint64 totalFen() const { return goodsFen() + postFen; }
    };
    struct Totals {
        qint64 goodsFen = 0;
        qint64 postFen = 0;
        qint64 discountFen = 0;  // the add-on offer's

        qint64 payFen() const { return goodsFen + postFen - discountFen; }
    };
    // An order of a purchase, as its share of the add-on discount is reckoned.
    struct Part {
        qint64 addOnGoodsFen = 0;
        std::optional<qint64> keptShareFen;  // a paid order's share, which never changes
    };

    static Totals totals(const std::vector<Line> &lines);
    // The add-on offer's discount of goods of the offer worth `addOnGoodsFen`.
    static qint64 discountFen(qint64 addOnGoodsFen);
    // Each part's share of the discount the offer gives the goods of all of them. The parts that keep
    // their share keep it; the others share what is left of the discount (never more than their own
    // goods of the offer) in proportion to those goods, in whole fen, rounded so that the shares add up
    // to it. A purchase whose shares were all given out together thus carries the discount once, and
    // one that lost parts or changed its prices never gets more than the offer gives what it holds.
    static std::vector<qint64> shares(const std::vector<Part> &parts);
};
