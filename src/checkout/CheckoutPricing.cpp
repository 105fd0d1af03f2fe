#include "checkout/CheckoutPricing.h"

#include <QDebug>

#include <algorithm>

#include "ui/shared/records/RPNetWorkShopCarEntity.h"
#include "ui/shared/records/RecordFields.h"

using platform::Money;
using platform::Value;

namespace {

// What a reply entry says of its line: its amount and postage, and the offer's texts as the store wrote
// them.
PurchaseLine::StorePrice storePrice(const Value &entry)
{
    const auto text = [&entry](const char *key) { return recordfields::asSent(entry[QLatin1String(key)]); };
    const auto amount = [&entry, &text](const char *key) -> PurchaseLine::StoreAmount {
        // Sent back in every form of the order, so a null goes as the empty text rather than no key.
        const QString written = text(key);
        return {recordfields::amount(entry[QLatin1String(key)]),
                written.isNull() ? QStringLiteral("") : written};
    };
    return {amount("allPrice"), amount("postPrice"), text("plusAllPrice"), text("plusPrice"),
            text("plusType"),   text("plusTitle"),   text("plusDesc")};
}

// `sum` + `amount`, a line's amount counting once; `sum` as it was when the two do not fit in whole fen
// together.
Money added(Money sum, Money amount) { return PurchaseLine::addGoods(sum, amount, 1).value_or(sum); }

}  // namespace

Money CheckoutTotals::goods() const
{
    // Only amounts no store sends (freight below zero beside goods past whole fen) would not fit.
    qint64 fen = 0;
    return __builtin_sub_overflow(totel.fen(), post.fen(), &fen) ? Money() : Money::ofFen(fen);
}

CheckoutTotals CheckoutTotals::ofLines(const std::vector<PurchaseLine> &lines)
{
    CheckoutTotals totals;
    for (const PurchaseLine &line : lines) {
        totals.totel = added(totals.totel, line.amount().value_or(Money()));
        totals.post = added(totals.post, line.postage());
    }
    totals.pay = totals.totel;
    return totals;
}

CheckoutTotals CheckoutTotals::ofCart(const RPNetWorkShopCarEntity &cart)
{
    CheckoutTotals totals;
    totals.post = cart.orderPostprice;
    totals.totel = Money::ofFen(cart.orderAllMarketPrice.fen() + cart.orderPostprice.fen());
    totals.pay = cart.orderAllprice;
    totals.plus = cart.orderPlusPrice;
    totals.plusDesc = cart.plusDesc;
    totals.plusType = cart.plusType;
    return totals;
}

CheckoutPricing::CheckoutPricing(std::vector<PurchaseLine> lines, const Value &reply)
    : m_lines(std::move(lines))
{
    const Value &entries = reply[QStringLiteral("result")];
    const qsizetype count = qsizetype(m_lines.size());
    m_countsDiffer = count != entries.size();
    if (m_countsDiffer) qWarning() << "Checkout: the store priced" << entries.size() << "lines of" << count;
    for (qsizetype i = 0; i < std::min(count, entries.size()); ++i)
        m_lines[std::size_t(i)].priced = storePrice(entries.at(i));
    m_totals = CheckoutTotals::ofLines(m_lines);
    m_totals.pay = recordfields::amount(reply[QStringLiteral("orderAllprice")]);
    m_totals.plus = recordfields::amount(reply[QStringLiteral("orderPlusPrice")]);
    m_totals.plusDesc = recordfields::asSent(reply[QStringLiteral("plusDesc")]);
    m_totals.plusType = reply[QStringLiteral("plusType")].intValue();
}
