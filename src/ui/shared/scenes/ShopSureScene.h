#pragma once

#include <memory>

#include "platform/foundation/Value.h"

namespace platform {
class ViewController;
}

// The order confirmation of the on-device cart, given its order lines (a list of order-line
// dictionaries) and the cart screen, to which order detail returns.
struct ShopSureScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPShopSureViewController";
    platform::Value productContents;
    std::weak_ptr<platform::ViewController> preView;
};
