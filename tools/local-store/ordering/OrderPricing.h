#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

#include "catalog/Shelf.h"

// Prices the lines of an order as a client sends them (an array of objects with `productId`,
// `skuProps`, `count`, `isFlash` and whatever else) from the store's own prices, by the rule the cart
// totals by (PriceRule): each line's goods and postage, and the add-on offer over the whole purchase.
// What the client says the lines cost is only read to tell whether the shopper saw the price that
// stands.
class OrderPricing {
public:
    struct Line {
        Shelf::Item item;
        int count = 0;
        std::optional<qint64> clientTotalFen;  // the line's `allPrice` as the client sent it
        bool clientTotalUnreadable = false;    // it sent an `allPrice` that is no amount

        PriceRule::Line priced() const { return item.priced(count); }
        qint64 totalFen() const { return priced().totalFen(); }
    };
    // Why lines cannot be priced.
    struct Refusal {
        Shelf::Problem problem = Shelf::Problem::None;
        QString errorInfo;
    };

    static constexpr int kMaxLines = 50;
    static constexpr int kMaxCount = 999;

    explicit OrderPricing(const Shelf &shelf);

    // The lines priced, in order; none with *refusal when one is malformed or not for sale. A line
    // that asks for the flash price after the sale is over gets the SKU's own price when
    // `flashFallsBack`, else it is refused.
    std::optional<std::vector<Line>> price(const QJsonValue &body, bool flashFallsBack,
                                           Refusal *refusal) const;

    static PriceRule::Totals totals(const std::vector<Line> &lines);
    // The reply of /order/postprice.
    static QJsonObject pricingReply(const std::vector<Line> &lines);

private:
    const Shelf &m_shelf;
};
