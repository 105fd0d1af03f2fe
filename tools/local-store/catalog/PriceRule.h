#pragma once

#include <QtGlobal>

#include <vector>

// How the store prices a purchase: the one rule of the cart's totals, of /order/postprice and of what
// the orders charge. Each line costs its goods (the price of one × the count) and its own postage, so
// the orders a purchase is split into (one per vendor) charge each their own lines' postage and
// together what the cart showed; the add-on offer takes its discount off the whole purchase once the
// goods that have the offer come to its threshold.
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

    static Totals totals(const std::vector<Line> &lines);
};
