#pragma once

#include <QString>

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class TextView;
}

// The centred prompt of an empty list ("空空如也~"): a 50-point band of 14-point centred text whose
// top lies 30 points above the view's middle.
class RPPromptView : public platform::View {
public:
    RPPromptView(const QRectF &frame, const QString &text);

    // Callers change the text later through it.
    std::shared_ptr<platform::TextView> textView;

    void addTextViewWithText(const QString &text);
};
