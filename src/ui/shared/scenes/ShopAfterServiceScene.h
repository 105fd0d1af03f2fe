#pragma once

// The shopper's after-sale cases.
struct ShopAfterServiceScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPShopAfterServiceViewController";
};
