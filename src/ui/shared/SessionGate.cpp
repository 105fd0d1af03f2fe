/*
 * Answers the same login test as Session from the stored token, builds the token and userId
 * parameters, and pushes LoginScene when a screen needs a login.
 */
#include "ui/shared/SessionGate.h"

#include "platform/foundation/UserDefaults.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/LoginScene.h"

bool SessionGate::isLoggedIn()
{
    return !platform::UserDefaults::standard().string(QStringLiteral("token")).isEmpty();
}

platform::Value SessionGate::sessionParameters()
{
    const platform::UserDefaults &defaults = platform::UserDefaults::standard();
    // No login check: without a login both values are empty text.
    return platform::Value::Object{{QStringLiteral("token"), defaults.string(QStringLiteral("token"))},
                                   {QStringLiteral("userId"), defaults.string(QStringLiteral("userId"))}};
}

bool SessionGate::requireLogin(platform::ViewController &screen)
{
    if (isLoggedIn()) {
        return true;
    }
    SceneOpener::push(screen, LoginScene{});
    return false;
}
