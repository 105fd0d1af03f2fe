#pragma once

// The new-address form. Every address added through it becomes the shopper's default, so an opener
// that shows the default address fetches it again when it comes back on screen.
struct AddressAddTableScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPAddressAddTableViewController";
};
