#pragma once

// The login, which any screen that needs a user opens when no one is logged in (see Session);
// it pops itself after a login.
struct LoginScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPLoginViewController";
};
