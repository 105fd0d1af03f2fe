#pragma once

#include <memory>
#include <vector>

#include "ui/shared/records/PurchaseLine.h"

namespace platform {
class ViewController;
}

// The order confirmation of the on-device cart, given its lines and the cart screen, to which order
// detail returns.
struct ShopSureScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPShopSureViewController";
    std::vector<PurchaseLine> productContents;
    std::weak_ptr<platform::ViewController> preView;
};
