#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

#include "ui/shared/records/PurchaseLine.h"

class RPNetWorkShopCarEntity;

// The money of one order as a confirmation screen shows it and pays it.
struct CheckoutTotals {
    platform::Money totel;  // the lines' totals, freight included
    platform::Money post;   // the lines' freight
    platform::Money pay;    // the amount to pay (`orderAllprice`)
    platform::Money plus;   // the add-on offer's discount (`orderPlusPrice`)
    QString plusDesc;       // the offer's text
    qint64 plusType = 0;    // not 0 when the offer applies

    bool isPlus() const { return plusType != 0; }
    // The goods: the lines' totals without their freight.
    platform::Money goods() const;

    // The totals of lines as they stand, before or without a pricing: the lines' own totals and
    // freight, the amount to pay being their sum. A line whose amount does not fit the sum in whole
    // fen is left out of it.
    static CheckoutTotals ofLines(const std::vector<PurchaseLine> &lines);
    // The totals of a server cart's answer, whose goods are `orderAllMarketPrice`. (Amounts read from a
    // reply have at most twelve digits of yuan, so that a few of them add up in whole fen.)
    static CheckoutTotals ofCart(const RPNetWorkShopCarEntity &cart);
};

// What /order/postprice makes of the lines of an order: each line takes the store's prices of the
// reply entry at its position (PurchaseLine::priced), and the totals are read from the reply, each
// amount once, by the records' reader (recordfields::amount). The reply is expected to price every
// line; where it answers for fewer lines, the lines it leaves out keep their own prices (an order never
// loses a line), and entries beyond the last line are ignored.
class CheckoutPricing {
public:
    CheckoutPricing(std::vector<PurchaseLine> lines, const platform::Value &reply);

    const std::vector<PurchaseLine> &lines() const { return m_lines; }
    const CheckoutTotals &totals() const { return m_totals; }
    // The reply priced fewer or more lines than were sent.
    bool countsDiffer() const { return m_countsDiffer; }

private:
    std::vector<PurchaseLine> m_lines;
    CheckoutTotals m_totals;
    bool m_countsDiffer = false;
};
