#include "orders/OrderCalls.h"

#include "platform/foundation/UserDefaults.h"

#include "net/ResponseEnvelope.h"

using platform::Value;

namespace ordercalls {

Value sessionParameters()
{
    const platform::UserDefaults &defaults = platform::UserDefaults::standard();
    return Value::Object{{QStringLiteral("token"), defaults.string(QStringLiteral("token"))},
                         {QStringLiteral("userId"), defaults.string(QStringLiteral("userId"))}};
}

Value orderParameters(const QString &orderId)
{
    Value parameters = sessionParameters();
    parameters.insert(QStringLiteral("orderId"), orderId);
    return parameters;
}

Value pageParameters(qint64 page, qint64 number, bool numberAsText)
{
    Value parameters = sessionParameters();
    parameters.insert(QStringLiteral("currentPage"), QString::number(page));
    parameters.insert(QStringLiteral("number"),
                      numberAsText ? Value(QString::number(number)) : Value(number));
    return parameters;
}

bool hasNoParcel(const ResponseEnvelope &envelope)
{
    constexpr qint64 kNoParcel = -22;
    return Value(envelope.status()).intValue() == kNoParcel;
}

}  // namespace ordercalls
