#pragma once

namespace platform {
class ViewController;
}

// What a screen does when it needs a user: with a session it goes on; without one it pushes the
// login (the scene "RPLoginViewController" of "PersonCenter") on its own navigation stack, which
// pops itself after a login, so the screen shows again with the session.
class LoginGate {
public:
    // True when logged in; otherwise the login is pushed on `screen`'s navigation controller.
    static bool requireLogin(platform::ViewController &screen);
};
