#include "account/AccountCalls.h"

#include "platform/foundation/UserDefaults.h"

using platform::Value;

namespace accountcalls {

Value sessionParameters()
{
    const platform::UserDefaults &defaults = platform::UserDefaults::standard();
    return Value::Object{{QStringLiteral("token"), defaults.string(QStringLiteral("token"))},
                         {QStringLiteral("userId"), defaults.string(QStringLiteral("userId"))}};
}

Value sessionOrGuestParameters()
{
    const QString token = platform::UserDefaults::standard().string(QStringLiteral("token"));
    if (!token.isEmpty()) return sessionParameters();
    return Value::Object{{QStringLiteral("token"), QString()},
                         {QStringLiteral("userId"), QStringLiteral("0")}};
}

}  // namespace accountcalls
