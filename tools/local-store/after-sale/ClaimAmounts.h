#pragma once

#include <QtGlobal>

#include "ordering/Orders.h"

// What a claim on a line of an order was paid and may get back, from what the order was charged
// (`Orders::Order::payFen`, which takes the order's share of a combined charge and of the add-on offer
// as the order keeps them). Each line was paid its goods and postage less its share of what the order
// took off them: that reduction is spread over the lines pro rata to their goods, in whole fen, and
// the fen the rounding leaves go to the last line, so the lines together were paid exactly the order's
// pay. A part of a line's count was paid that part of the line's goods (rounded down) and no postage.
// Each line is refunded at most once, so no claims of an order come back to more than it was paid.
class ClaimAmounts {
public:
    // `count` of `line`, one of `order`'s lines.
    static ClaimAmounts of(const Orders::Order &order, const Orders::Line &line, int count);

    // What the shopper paid for the claimed goods (实付金额).
    qint64 paidFen() const { return m_goodsFen + m_postFen; }
    // Of that, the goods alone: what comes back for goods the shopper has received.
    qint64 goodsFen() const { return m_goodsFen; }

private:
    ClaimAmounts(qint64 goodsFen, qint64 postFen) : m_goodsFen(goodsFen), m_postFen(postFen) {}

    qint64 m_goodsFen = 0;
    qint64 m_postFen = 0;
};
