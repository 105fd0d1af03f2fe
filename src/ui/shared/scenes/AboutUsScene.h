/*
 * Names the storyboard and identifier that open the about-the-store screen.
 */
#pragma once

// About the store.
struct AboutUsScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPAboutUsViewController";
};
