#pragma once

// The list of all the shopper's orders.
struct MyIndentTableScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPMyIndentTableViewController";
};
