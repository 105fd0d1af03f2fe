#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class EditableTextView;
class Label;
}  // namespace platform

// The text box of a review: the text, two hint lines while it is empty, and a counter of what is typed
// against the 200 allowed.
class RPJudgeShopTextView : public platform::View {
public:
    explicit RPJudgeShopTextView(const QRectF &frame);

    // Shows or hides both hint lines.
    void showPlaceholders(bool shown);

    std::shared_ptr<platform::EditableTextView> textView;
    std::shared_ptr<platform::Label> onePlaceholder;
    std::shared_ptr<platform::Label> twoPlaceholder;
    std::shared_ptr<platform::Label> characterLabel;
};
