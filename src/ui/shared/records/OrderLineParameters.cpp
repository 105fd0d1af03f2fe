/*
 * Turns an order line's text fields into the dictionary a variant sends. kKeys fixes each key's
 * order and field, sends() chooses the keys per variant, and toValue puts the session first and,
 * for the server cart, level last. lineTotal prices a line in whole fen with overflow checks.
 * forCreation puts the address, note, device and requestId onto lines already built.
 */
#include "ui/shared/records/OrderLineParameters.h"

#include <QStringList>

#include "platform/foundation/Money.h"

using platform::Value;

namespace {

using Field = QString OrderLineParameters::*;

// Pairs the key's wire name with a member pointer, so toValue reads each field through
// this->*field.
struct Key {
    const char *name;
    Field field;
};

// The keys in the order in which the server cart writes them.
constexpr Key kKeys[] = {
    {"productId", &OrderLineParameters::productId},
    {"imageUrl", &OrderLineParameters::imageUrl},
    {"title", &OrderLineParameters::title},
    {"skuProps", &OrderLineParameters::skuProps},
    {"count", &OrderLineParameters::count},
    {"postPrice", &OrderLineParameters::postPrice},
    {"allPrice", &OrderLineParameters::allPrice},
    {"addressId", &OrderLineParameters::addressId},
    {"vendorId", &OrderLineParameters::vendorId},
    {"isFlash", &OrderLineParameters::isFlash},
    {"skuDesc", &OrderLineParameters::skuDesc},
    {"plusType", &OrderLineParameters::plusType},
    {"isBackapp", &OrderLineParameters::isBackapp},
    {"marketPrice", &OrderLineParameters::marketPrice},
    {"description", &OrderLineParameters::description},
    {"deviceId", &OrderLineParameters::deviceId},
};

// Which of kKeys a variant sends, besides the session.
bool sends(OrderLineParameters::Variant variant, const QString &key)
{
    using Variant = OrderLineParameters::Variant;
    // The only keys ExistingOrder sends, and it sends no session.
    static const QStringList existing{"productId", "count", "postPrice", "allPrice", "vendorId", "skuProps"};
    static const QStringList notFromDevice{"skuDesc", "isBackapp", "marketPrice", "description", "deviceId"};
    switch (variant) {
        case Variant::ServerCart:
            // 14 of the 16 keys, plus token, userId and level, make 17; null fields can still drop
            // keys.
            return key != QLatin1String("description") && key != QLatin1String("deviceId");
        case Variant::DeviceCart:
            // 11 keys plus token and userId make 13.
            return !notFromDevice.contains(key);
        case Variant::BuyNow:
            // 15 keys plus the session make 17, with description and deviceId included.
            return key != QLatin1String("marketPrice");
        case Variant::ExistingOrder:
            return existing.contains(key);
    }
    // Reached only for a value outside the four variants.
    return false;
}

void setOn(Value &line, const QString &addressId, const QString &note, const QString &deviceId)
{
    line.insert(QStringLiteral("addressId"), addressId);
    line.insert(QStringLiteral("description"), note);
    line.insert(QStringLiteral("deviceId"), deviceId);
}

}  // namespace

Value OrderLineParameters::toValue(Variant variant) const
{
    Value line = Value::Object{};
    if (variant != Variant::ExistingOrder) {
        line.insert(QStringLiteral("token"), token);
        line.insert(QStringLiteral("userId"), userId);
    }
    for (const Key &key : kKeys) {
        const QString &value = this->*key.field;
        // The field is read before the key is filtered; the filter alone decides whether it is
        // sent.
        if (!sends(variant, QLatin1String(key.name))) continue;
        // The server cart leaves out what its line does not have; the others send every key.
        if (variant == Variant::ServerCart && value.isNull()) continue;
        // Outside the server cart a null field is sent as empty text; an empty but non-null field
        // is sent as it is, even by the server cart.
        line.insert(QLatin1String(key.name), value.isNull() ? QStringLiteral("") : value);
    }
    // Inserted after every kKeys entry, so level comes last.
    if (variant == Variant::ServerCart) line.insert(QStringLiteral("level"), QStringLiteral("2"));
    return line;
}

// "59", 2, "10" gives 5900 × 2 = 11800 fen, plus 1000 is 12800 fen, or "128.00"; an unreadable
// price or freight gives "".
QString OrderLineParameters::lineTotal(const QString &price, qint64 count, const QString &postPrice)
{
    const std::optional<platform::Money> unit = platform::Money::ofYuanText(price);
    const std::optional<platform::Money> freight = platform::Money::ofYuanText(postPrice);
    qint64 total = 0;
    // A count from a reply can be anything; a total the store could not count either is no amount.
    if (!unit || !freight || __builtin_mul_overflow(unit->fen(), count, &total) ||
        __builtin_add_overflow(total, freight->fen(), &total))
        return QStringLiteral("");
    return platform::Money::ofFen(total).yuan();
}

Value OrderLineParameters::forCreation(Value lines, const QString &addressId, const QString &note,
                                       const QString &deviceId, const QString &requestId, bool firstLineOnly)
{
    // `lines` comes in by value and each line is copied before it is changed.
    Value made = Value::Array{};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Value line = lines.at(i);
        if (i == 0 || !firstLineOnly) setOn(line, addressId, note, deviceId);
        if (i == 0) line.insert(QStringLiteral("requestId"), requestId);
        made.append(std::move(line));
    }
    return made;
}
