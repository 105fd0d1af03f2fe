#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Button;
}

// The login screen's footer: "没有账号？" and the way to sign-up, "立即注册".
class RPLoginBottomView : public platform::View {
public:
    explicit RPLoginBottomView(const QRectF &frame);

    std::shared_ptr<platform::Button> registerBtn;
};
