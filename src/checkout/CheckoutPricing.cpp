#include "checkout/CheckoutPricing.h"

#include <QDebug>

#include <algorithm>

#include "platform/foundation/Money.h"

#include "ui/shared/records/RecordFields.h"

using platform::Value;

namespace {

// What a reply entry says of its line.
const char *const kPricedKeys[] = {"allPrice", "postPrice", "plusAllPrice", "plusPrice",
                                   "plusType", "plusTitle", "plusDesc"};

}  // namespace

qint64 CheckoutPricing::fenOf(const Value &yuan)
{
    return platform::Money::ofYuanText(yuan.text()).value_or(platform::Money()).fen();
}

CheckoutTotals CheckoutPricing::ofLines(const Value &lines)
{
    CheckoutTotals totals;
    for (const Value &line : lines.array()) {
        totals.totelFen += fenOf(line[QStringLiteral("allPrice")]);
        totals.postFen += fenOf(line[QStringLiteral("postPrice")]);
    }
    totals.payFen = totals.totelFen;
    return totals;
}

CheckoutPricing::CheckoutPricing(const Value &lines, const Value &reply) : m_lines(Value::Array{})
{
    const Value &entries = reply[QStringLiteral("result")];
    const qsizetype priced = std::min(lines.size(), entries.size());
    m_countsDiffer = lines.size() != entries.size();
    if (m_countsDiffer)
        qWarning() << "Checkout: the store priced" << entries.size() << "lines of" << lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Value line = lines.at(i);
        if (i < priced) {
            for (const char *key : kPricedKeys)
                line.insert(QLatin1String(key), recordfields::asSent(entries.at(i)[QLatin1String(key)]));
        }
        m_lines.append(std::move(line));
    }
    m_totals = ofLines(m_lines);
    m_totals.payFen = fenOf(reply[QStringLiteral("orderAllprice")]);
    m_totals.plusFen = fenOf(reply[QStringLiteral("orderPlusPrice")]);
    m_totals.plusDesc = recordfields::asSent(reply[QStringLiteral("plusDesc")]);
    m_totals.plusType = reply[QStringLiteral("plusType")].intValue();
}
