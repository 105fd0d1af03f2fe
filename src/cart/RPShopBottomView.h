#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Label;
}

// The footer of the on-device cart's list: the total, right-aligned in red, under a hairline.
class RPShopBottomView : public platform::View {
public:
    static constexpr double kHeight = 44;

    explicit RPShopBottomView(const QRectF &frame);

    std::shared_ptr<platform::Label> priceLbl;
};
