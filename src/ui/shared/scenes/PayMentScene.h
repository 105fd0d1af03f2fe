#pragma once

#include <memory>

#include "platform/foundation/Value.h"

#include "ui/shared/records/RPNetWorkShopCarEntity.h"

namespace platform {
class ViewController;
}

// The order confirmation of the server cart, given the chosen lines (a list of order-line
// dictionaries), the cart's totals and the cart screen that opened it.
struct PayMentScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPPayMentViewController";
    platform::Value productArray;
    std::shared_ptr<RPNetWorkShopCarEntity> entity1;
    std::weak_ptr<platform::ViewController> preView;
};
