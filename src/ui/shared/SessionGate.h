#pragma once

#include "platform/foundation/Value.h"

namespace platform {
class ViewController;
}

// The login as every folder tests it: a user is logged in while the stored `token` is present and not
// empty. A screen that needs a user asks requireLogin(*this) first; without a login it opens the login
// (LoginScene) on its own navigation stack, which pops itself after a login, so the screen shows again
// and reads the new session.
class SessionGate {
public:
    static bool isLoggedIn();
    // True when logged in; otherwise the login is pushed on `screen`'s navigation controller.
    static bool requireLogin(platform::ViewController &screen);
    // `token` and `userId` as stored now: what a user's call to the store starts from.
    static platform::Value sessionParameters();
};
