#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Button;
class ImageView;
class TextField;
}  // namespace platform

// The login form: the mobile number and the password in a white panel, the login button and
// "忘记密码". The eye beside the password shows or hides it.
class RPLoginView : public platform::View {
public:
    explicit RPLoginView(const QRectF &frame);

    // The eye's tap: the password shows while the eye is open.
    void secureAction(platform::Button &sender);

    std::shared_ptr<platform::TextField> ruvanIDTextFild;
    std::shared_ptr<platform::TextField> passWordTextFild;
    std::shared_ptr<platform::Button> loginBtn;
    std::shared_ptr<platform::Button> forgetPSBtn;
    std::shared_ptr<platform::Button> eyeBtn;
    std::shared_ptr<platform::ImageView> nameImage;
    std::shared_ptr<platform::ImageView> psIamge;
};
