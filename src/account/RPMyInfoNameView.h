#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Button;
class TextField;
}  // namespace platform

// The profile's header: the round avatar button, the nickname field, and the bound number (or, when
// none is bound, the button that binds one), over a hairline.
class RPMyInfoNameView : public platform::View {
public:
    explicit RPMyInfoNameView(const QRectF &frame);

    std::shared_ptr<platform::Button> imageBtn;
    std::shared_ptr<platform::TextField> nameTF;
    std::shared_ptr<platform::TextField> phoneTF;
    std::shared_ptr<platform::Button> clickBtn;
};
