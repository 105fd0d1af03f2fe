#include "checkout/CheckoutPricing.h"

#include <QDebug>

#include <algorithm>

#include "platform/foundation/Money.h"

#include "ui/shared/records/RecordFields.h"

using platform::Value;

namespace {

// What a reply entry says of its line, each as the store wrote it.
PurchaseLine::StorePrice storePrice(const Value &entry)
{
    const auto text = [&entry](const char *key) { return recordfields::asSent(entry[QLatin1String(key)]); };
    return {text("allPrice"), text("postPrice"), text("plusAllPrice"), text("plusPrice"),
            text("plusType"), text("plusTitle"), text("plusDesc")};
}

}  // namespace

qint64 CheckoutPricing::fenOf(const Value &yuan)
{
    return platform::Money::ofYuanText(yuan.text()).value_or(platform::Money()).fen();
}

CheckoutTotals CheckoutPricing::ofLines(const std::vector<PurchaseLine> &lines)
{
    CheckoutTotals totals;
    for (const PurchaseLine &line : lines) {
        totals.totelFen += fenOf(line.amountText());
        totals.postFen += fenOf(line.postageText());
    }
    totals.payFen = totals.totelFen;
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
    m_totals = ofLines(m_lines);
    m_totals.payFen = fenOf(reply[QStringLiteral("orderAllprice")]);
    m_totals.plusFen = fenOf(reply[QStringLiteral("orderPlusPrice")]);
    m_totals.plusDesc = recordfields::asSent(reply[QStringLiteral("plusDesc")]);
    m_totals.plusType = reply[QStringLiteral("plusType")].intValue();
}
