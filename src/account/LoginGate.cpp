/*
 * Lets a screen go on only with a session; otherwise it pushes the login scene and returns false.
 */
#include "account/LoginGate.h"

#include "account/LoginSession.h"
#include "account/ScenePush.h"

bool LoginGate::requireLogin(platform::ViewController &screen)
{
    if (LoginSession::isLoggedIn()) {
        return true;
    }
    choosePushVC(screen, QStringLiteral("RPLoginViewController"));
    return false;
}
