#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/PurchaseLine.h"

// The money of one order as a confirmation screen shows it, in whole fen.
struct CheckoutTotals {
    qint64 totelFen = 0;  // the lines' totals, freight included
    qint64 postFen = 0;   // the lines' freight
    qint64 payFen = 0;    // the amount to pay (`orderAllprice`)
    qint64 plusFen = 0;   // the add-on offer's discount (`orderPlusPrice`)
    QString plusDesc;     // the offer's text
    qint64 plusType = 0;  // not 0 when the offer applies

    bool isPlus() const { return plusType != 0; }
    qint64 goodsFen() const { return totelFen - postFen; }
};

// What /order/postprice makes of the lines of an order: each line takes the store's prices of the
// reply entry at its position (PurchaseLine::priced), and the totals are read from the reply, all in
// exact fen. The reply is expected to price every line; where it answers for fewer lines, the lines it
// leaves out keep their own prices (an order never loses a line), and entries beyond the last line are
// ignored.
class CheckoutPricing {
public:
    CheckoutPricing(std::vector<PurchaseLine> lines, const platform::Value &reply);

    const std::vector<PurchaseLine> &lines() const { return m_lines; }
    const CheckoutTotals &totals() const { return m_totals; }
    // The reply priced fewer or more lines than were sent.
    bool countsDiffer() const { return m_countsDiffer; }

    // The totals of lines as they stand, before or without a pricing: the lines' own totals and
    // freight, the amount to pay being their sum.
    static CheckoutTotals ofLines(const std::vector<PurchaseLine> &lines);
    // The fen of a yuan amount sent as a number or a decimal text; 0 when it is neither.
    static qint64 fenOf(const platform::Value &yuan);

private:
    std::vector<PurchaseLine> m_lines;
    CheckoutTotals m_totals;
    bool m_countsDiffer = false;
};
