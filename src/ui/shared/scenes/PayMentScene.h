#pragma once

#include <memory>
#include <vector>

#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/records/RPNetWorkShopCarEntity.h"

namespace platform {
class ViewController;
}

// The order confirmation of the server cart, given the chosen lines, the cart's totals and the cart
// screen that opened it.
struct PayMentScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPPayMentViewController";
    std::vector<PurchaseLine> productArray;
    std::shared_ptr<RPNetWorkShopCarEntity> entity1;
    std::weak_ptr<platform::ViewController> preView;
};
