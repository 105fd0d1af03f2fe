#pragma once

#include <QString>

#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/RPIndentDetailsEntity.h"

// What an order's detail makes of the lines and totals of one /order/detail answer, in fen: the goods,
// the add-on offer (the largest discount and kind among the lines, and its text), and the amount to
// pay, which is the store's order total, or the goods when the store sends none.
class OrderAmounts {
public:
    static OrderAmounts of(const std::vector<RPIndentDetailsEntity> &lines, const platform::Value &answer);

    qint64 goods = 0;
    qint64 discount = 0;
    qint64 plusType = 0;
    QString discountText;
    QString discountTitle;  // the last line's
    qint64 orderTotal = 0;  // `orderAllprice`
    qint64 orderPlusPrice = 0;

    qint64 toPay() const { return orderTotal > 0 ? orderTotal : goods; }
};
