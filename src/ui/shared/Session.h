#pragma once

#include <QString>

#include "platform/foundation/Value.h"

namespace platform {
class ViewController;
}

// The one reader and writer of the login the user defaults keep. A user is logged in while the stored
// `token` is present and not empty. A screen that needs a user asks requireLogin(*this) first; without
// a login it opens the login (LoginScene) on its own navigation stack, which pops itself after a login,
// so the screen shows again and reads the new session.
class Session {
public:
    static bool isLoggedIn();
    // True when logged in; otherwise the login is pushed on `screen`'s navigation controller.
    static bool requireLogin(platform::ViewController &screen);
    // The stored `token` and `userId` as text: empty when missing.
    static QString token();
    static QString userId();
    // The stored values as they are, a missing key null: for the calls that leave a missing key out or
    // send a number as a number.
    static platform::Value storedToken();
    static platform::Value storedUserId();
    // `token` and `userId` as text: what a user's call to the store starts from.
    static platform::Value parameters();
    // The same for a list a shopper who is not logged in may see too: an empty token and the userId
    // "0" while no login is stored.
    static platform::Value parametersOrGuest();
};
