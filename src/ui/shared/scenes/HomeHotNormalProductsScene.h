#pragma once

// The hot products of the shopper's interest tags; it takes no inputs.
struct HomeHotNormalProductsScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPHomeHotNormalProductsViewController";
};
