#pragma once

// What the shopper liked: products and daily reports.
struct MyFavourScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPMyFavourViewController";
};
