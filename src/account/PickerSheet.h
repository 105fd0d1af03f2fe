#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Button;
}

// What the birthday and area sheets share: a view over the whole screen, black at 0.3 opacity, with a
// white panel `baseView` whose clear 40-point top strip carries "取消" and "确定", and the sheet's
// picker below it. The panel is built at the bottom edge with no height; the presenter slides it in.
// "取消", a tap on the dimmed area and "确定" close the sheet: the panel slides down for kSlideDuration
// and then the sheet leaves its superview.
class PickerSheet : public platform::View {
public:
    static constexpr double kSlideDuration = 0.3;
    static constexpr double kPanelHeight = 246;

    explicit PickerSheet(const QRectF &frame);

    // Slides the panel up to its full height at the bottom of the sheet.
    void slideIn();
    // The panel slides down, then the sheet goes.
    void close();
    // "确定": the sheet reports its choice (before it closes).
    virtual void confirm() = 0;

    std::shared_ptr<platform::View> baseView;
    std::shared_ptr<platform::Button> canleBtn;
    std::shared_ptr<platform::Button> addButton;

protected:
    // Builds the panel and its buttons; a subclass adds its picker at pickerFrame() afterwards.
    void buildPanel();
    QRectF pickerFrame() const;
};
