#pragma once

// The search page; it takes no inputs.
struct SearchShopScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPSearchShopViewController";
};
