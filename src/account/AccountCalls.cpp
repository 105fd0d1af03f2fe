#include "account/AccountCalls.h"

#include "platform/foundation/UserDefaults.h"

#include "ui/shared/SessionGate.h"

using platform::Value;

namespace accountcalls {

Value sessionOrGuestParameters()
{
    const QString token = platform::UserDefaults::standard().string(QStringLiteral("token"));
    if (!token.isEmpty()) return SessionGate::sessionParameters();
    return Value::Object{{QStringLiteral("token"), QString()},
                         {QStringLiteral("userId"), QStringLiteral("0")}};
}

}  // namespace accountcalls
