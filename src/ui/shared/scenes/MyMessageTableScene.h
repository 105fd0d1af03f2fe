/*
 * Names the storyboard and identifier that open the shopper's messages.
 */
#pragma once

// The shopper's messages.
struct MyMessageTableScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPMyMessageTableViewController";
};
