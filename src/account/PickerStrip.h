#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Button;
}

// The strip over the area and birthday pickers: "取消" at its left and "确定" at its right, each
// 120 × 30 points, 5 below the strip's top, titled in the text colour. Clear until given a colour.
class PickerStrip : public platform::View {
public:
    static constexpr double kHeight = 40;

    static std::shared_ptr<PickerStrip> make(double width);
    explicit PickerStrip(const QRectF &frame);

    std::shared_ptr<platform::Button> canleBtn;
    std::shared_ptr<platform::Button> addButton;
};
