#include "ui/shared/PayPreParameters.h"

#include <QStringList>

#include "platform/foundation/Money.h"
#include "platform/foundation/UserDefaults.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"

using platform::Value;

using bodyfields::insertPresent;

namespace {

// "%0.2f" of a yuan amount, exactly; the text itself when it is not one.
QString twoDecimals(const QString &yuan)
{
    const std::optional<platform::Money> amount = platform::Money::ofYuanText(yuan);
    return amount ? amount->yuan() : yuan;
}

}  // namespace

QString PayPreParameters::orderNo(const QString &orderSn) { return orderSn.left(20); }

Value PayPreParameters::toValue(Variant variant) const
{
    Value entries = Value::Array{};
    QStringList titles;
    for (const Line &line : lines) {
        Value entry = Value::Object{};
        entry.insert(QStringLiteral("token"), Session::token());
        insertPresent(entry, "productId", line.productId);
        insertPresent(entry, "skuProps", line.skuProps);
        insertPresent(entry, "buyMax", line.count);
        insertPresent(entry, "isFlash", line.isFlash);
        insertPresent(entry, "allPrice", line.allPrice);
        insertPresent(entry, "postPrice", line.postPrice);
        entries.append(std::move(entry));
        titles.append(line.title);
    }
    if (lines.empty()) return entries;

    Value first = entries.at(0);
    first.insert(QStringLiteral("userId"), Session::userId());
    if (const std::optional<platform::Money> inFen = platform::Money::ofYuanText(amount))
        first.insert(QStringLiteral("amount"), QString::number(inFen->fen()));
    if (!orderPlusPrice.isNull()) first.insert(QStringLiteral("orderPlusPrice"), twoDecimals(orderPlusPrice));
    if (!plusAllPrice.isNull()) first.insert(QStringLiteral("plusAllPrice"), twoDecimals(plusAllPrice));
    insertPresent(first, "channel", channel);
    first.insert(QStringLiteral("subject"),
                 variant == Variant::Checkout ? titles.join(QLatin1Char(',')) : titles.front());
    first.insert(QStringLiteral("client_ip"),
                 platform::UserDefaults::standard().string(QStringLiteral("MyIP")));
    insertPresent(first, "orderId", orderId);
    insertPresent(first, "orderSn", orderSn);
    if (!orderSn.isNull()) first.insert(QStringLiteral("order_no"), orderNo(orderSn));

    Value result = Value::Array{};
    result.append(std::move(first));
    for (qsizetype i = 1; i < entries.size(); ++i) result.append(entries.at(i));
    return result;
}
