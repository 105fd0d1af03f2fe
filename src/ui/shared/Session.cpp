#include "ui/shared/Session.h"

#include "platform/foundation/UserDefaults.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/LoginScene.h"

using platform::UserDefaults;
using platform::Value;

namespace {

const QString tokenKey = QStringLiteral("token");
const QString userIdKey = QStringLiteral("userId");

}  // namespace

bool Session::isLoggedIn()
{
    return !token().isEmpty();
}

bool Session::requireLogin(platform::ViewController &screen)
{
    if (isLoggedIn()) {
        return true;
    }
    SceneOpener::push(screen, LoginScene{});
    return false;
}

QString Session::token()
{
    return UserDefaults::standard().string(tokenKey);
}

QString Session::userId()
{
    return UserDefaults::standard().string(userIdKey);
}

Value Session::storedToken()
{
    return UserDefaults::standard().value(tokenKey);
}

Value Session::storedUserId()
{
    return UserDefaults::standard().value(userIdKey);
}

Value Session::parameters()
{
    return Value::Object{{tokenKey, token()}, {userIdKey, userId()}};
}

Value Session::parametersOrGuest()
{
    if (isLoggedIn()) return parameters();
    return Value::Object{{tokenKey, QString()}, {userIdKey, QStringLiteral("0")}};
}
