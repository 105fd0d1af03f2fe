/*
 * Names the storyboard and identifier that open the shopper's profile.
 */
#pragma once

// The shopper's profile.
struct MyInformationTableScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPMyInformationTableViewController";
};
