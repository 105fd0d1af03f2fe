/*
 * Builds the login screen's footer in its constructor: a thin grey rule across the screen's full
 * width, then "没有账号？" and the sign-up button side by side. The owning controller attaches the tap
 * action to registerBtn.
 */
#include "account/RPLoginBottomView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

RPLoginBottomView::RPLoginBottomView(const QRectF &frame) : platform::View(frame)
{
    const double w = frame.width();
    setBackgroundColor(Qt::white);

    auto line = platform::View::make(QRectF(0, 0, platform::screen::width(), 0.5));
    line->setBackgroundColor(smallviews::lineGrey());
    addSubview(line);

    auto label = platform::makeView<platform::Label>(QRectF(0, 10, w / 2, 30));
    label->setText(QStringLiteral("没有账号？"));
    label->setTextAlignment(platform::HorizontalAlignment::Right);
    label->setFont(platform::Font::system(17));
    label->setTextColor(smallviews::grey());
    addSubview(label);

    // The label is right-aligned in the left half, and this button is left-aligned from two points
    // past the middle, so the two texts meet at the centre.
    registerBtn = platform::makeView<platform::Button>(QRectF(w / 2 + 2, 10, w / 2, 30));
    registerBtn->setTitle(QStringLiteral("立即注册"));
    registerBtn->setTitleFont(platform::Font::system(17));
    registerBtn->setTitleColor(smallviews::red());
    registerBtn->setContentHorizontalAlignment(platform::HorizontalAlignment::Left);
    addSubview(registerBtn);
}
