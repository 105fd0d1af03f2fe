#pragma once

// Sign-up, first step: the new number.
struct SigninScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPSigninViewController";
};
