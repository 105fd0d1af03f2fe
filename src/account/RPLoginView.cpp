/*
 * Lays out the login form once in the constructor and keeps its controls as public fields for the
 * owning controller to wire up. Only the eye button is wired here: its tap goes to secureAction,
 * which switches secure entry on the password field.
 */
#include "account/RPLoginView.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"

#include "ui/base/SmallViews.h"

using platform::makeView;

namespace {

// Shared styling for both form fields: 15-point ink text, no border, and a clear button that is
// always shown.
std::shared_ptr<platform::TextField> formField(const QRectF &frame, const QString &placeholder)
{
    auto field = makeView<platform::TextField>(frame);
    field->setPlaceholder(placeholder);
    field->setFont(platform::Font::system(15));
    field->setTextColor(smallviews::ink());
    field->setBorderStyle(platform::TextField::BorderStyle::None);
    field->setClearButtonMode(platform::TextField::ClearButtonMode::Always);
    return field;
}

}  // namespace

RPLoginView::RPLoginView(const QRectF &frame) : platform::View(frame)
{
    const double w = frame.width();
    setBackgroundColor(Qt::transparent);
    setCornerRadius(4);

    auto panel = platform::View::make(QRectF(0, 0, w, 100));
    panel->setBackgroundColor(Qt::white);
    panel->setCornerRadius(4);
    addSubview(panel);

    nameImage =
        makeView<platform::ImageView>(QRectF(18, 16, 13, 18), platform::Image::named(QStringLiteral("用户")));
    addSubview(nameImage);
    // Fields start at x 45, clear of the 13-wide icon at x 18. They are w − 90 wide, which leaves
    // room on the right for the eye button at w − 50.
    ruvanIDTextFild = formField(QRectF(45, 5, w - 90, 40), QStringLiteral("手机号码"));
    ruvanIDTextFild->setTag(1);
    ruvanIDTextFild->setKeyboardType(platform::TextField::KeyboardType::NumberPad);
    addSubview(ruvanIDTextFild);

    auto separator = platform::View::make(QRectF(0, 49, w, 0.5));
    separator->setBackgroundColor(smallviews::lineGrey());
    addSubview(separator);

    psIamge =
        makeView<platform::ImageView>(QRectF(18, 66, 13, 18), platform::Image::named(QStringLiteral("密码")));
    addSubview(psIamge);
    passWordTextFild = formField(QRectF(45, 54, w - 90, 40), QStringLiteral("登录密码"));
    passWordTextFild->setSecureTextEntry(true);
    addSubview(passWordTextFild);

    // The closed eye is the normal image and the open eye is the selected one, so the picture
    // follows the state that secureAction sets.
    eyeBtn = makeView<platform::Button>(QRectF(w - 50, 66, 35, 20));
    eyeBtn->setImage(platform::Image::named(QStringLiteral("closeEye")));
    eyeBtn->setImage(platform::Image::named(QStringLiteral("openEye")), platform::ControlState::Selected);
    eyeBtn->addAction([this](platform::Button &sender) { secureAction(sender); });
    addSubview(eyeBtn);

    loginBtn = makeView<platform::Button>(QRectF(0, 120, w, 44));
    loginBtn->setTitle(QStringLiteral("登录"));
    loginBtn->setTitleFont(platform::Font::system(18));
    loginBtn->setTitleColor(smallviews::ink());
    loginBtn->setBackgroundColor(smallviews::loginYellow());
    loginBtn->setCornerRadius(4);
    addSubview(loginBtn);

    forgetPSBtn = makeView<platform::Button>(QRectF(w - 62.7, 172, 69, 23));
    forgetPSBtn->setTitle(QStringLiteral("忘记密码"));
    forgetPSBtn->setTitleFont(platform::Font::system(13));
    forgetPSBtn->setTitleColor(smallviews::grey());
    addSubview(forgetPSBtn);
}

// Reads the selection before flipping it. An unselected (closed) eye turns secure entry off, which
// shows the password, and then becomes selected and shows the open eye. The next tap reverses
// both.
void RPLoginView::secureAction(platform::Button &sender)
{
    passWordTextFild->setSecureTextEntry(sender.isSelected());
    sender.setSelected(!sender.isSelected());
}
