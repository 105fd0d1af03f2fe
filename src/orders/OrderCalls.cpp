/*
 * Builds the request bodies the order screens share. Each one starts from the session's parameters
 * and adds the order's id or the page fields. hasNoParcel reads the answer's status through
 * Value::intValue and compares it with one fixed code.
 */
#include "orders/OrderCalls.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/Session.h"

using platform::Value;

namespace ordercalls {

Value orderParameters(const QString &orderId)
{
    Value parameters = Session::parameters();
    parameters.insert(QStringLiteral("orderId"), orderId);
    return parameters;
}

Value pageParameters(qint64 page, qint64 number, bool numberAsText)
{
    Value parameters = Session::parameters();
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
