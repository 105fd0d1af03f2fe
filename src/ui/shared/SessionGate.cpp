#include "ui/shared/SessionGate.h"

#include "platform/foundation/UserDefaults.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/LoginScene.h"

bool SessionGate::isLoggedIn()
{
    return !platform::UserDefaults::standard().string(QStringLiteral("token")).isEmpty();
}

bool SessionGate::requireLogin(platform::ViewController &screen)
{
    if (isLoggedIn()) {
        return true;
    }
    SceneOpener::push(screen, LoginScene{});
    return false;
}
