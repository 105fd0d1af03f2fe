#pragma once

#include <QString>

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Button;
class Label;
class TextField;
}  // namespace platform

// The one entry view of the SMS screens: a field in a white panel with a next button below it and,
// on the code screens, "验证码发送到" and the number above it and a resend button beside the field.
// The field takes the keyboard as soon as the view is built.
class RPSigninView : public platform::View {
public:
    RPSigninView(const QRectF &frame, const QString &placeholder, const QString &phoneStr, bool labelHidden,
                 const QString &buttonTitle);

    // The next button as a field's text allows it: on in yellow, or off in grey.
    void setNextEnabled(bool enabled);
    // Where the labels' space goes on the screens that hide them: the rest moves up to the top and
    // the field spans the view's width but for its margins.
    void moveToTop();

    std::shared_ptr<platform::Label> codeLabale;
    std::shared_ptr<platform::Label> phoneLabel;
    std::shared_ptr<platform::View> textBaseView;
    std::shared_ptr<platform::TextField> codeTF;
    std::shared_ptr<platform::Button> aginaBtn;
    std::shared_ptr<platform::Button> nextBtn;
};
