/*
 * Lays out the profile's name row in the constructor: a round picture button, an editable name
 * field, a read-only phone field, and a hidden "点击绑定手机号" button placed over the phone field. A
 * rule separates the two rows.
 */
#include "account/RPMyInfoNameView.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

#include "ui/base/SmallViews.h"

RPMyInfoNameView::RPMyInfoNameView(const QRectF &frame) : platform::View(frame)
{
    const double w = frame.width();
    const double screenWidth = platform::screen::width();
    imageBtn = platform::makeView<platform::Button>(QRectF(10, 10, 60, 60));
    // A radius of 30 is half the 60-point side, so the picture shows as a circle.
    imageBtn->setCornerRadius(30);
    imageBtn->setClipsToBounds(true);
    imageBtn->setBackgroundImage(platform::Image::named(QStringLiteral("loginImage")));
    addSubview(imageBtn);

    nameTF = platform::makeView<platform::TextField>(QRectF(93, 6, w - 102, 30));
    nameTF->setTextColor(smallviews::ink());
    nameTF->setBorderStyle(platform::TextField::BorderStyle::None);
    nameTF->setClearButtonMode(platform::TextField::ClearButtonMode::Always);
    addSubview(nameTF);

    phoneTF = platform::makeView<platform::TextField>(QRectF(93, 47, w - 102, 30));
    // The phone field only displays the number and cannot be edited here.
    phoneTF->setUserInteractionEnabled(false);
    phoneTF->setTextColor(smallviews::grey());
    phoneTF->setBorderStyle(platform::TextField::BorderStyle::None);
    phoneTF->setTag(1);
    addSubview(phoneTF);

    // Shares phoneTF's origin, so once shown it covers the phone row. Its width comes from the
    // screen, not from this view.
    clickBtn = platform::makeView<platform::Button>(QRectF(93, 47, screenWidth - 102, 30));
    clickBtn->setBackgroundColor(Qt::transparent);
    clickBtn->setHidden(true);
    clickBtn->setTitle(QStringLiteral("点击绑定手机号"));
    clickBtn->setContentHorizontalAlignment(platform::HorizontalAlignment::Left);
    clickBtn->setTitleColor(smallviews::grey());
    clickBtn->setTitleFont(platform::Font::system(16));
    addSubview(clickBtn);

    // The rule at y 41 separates the name row (y 6–36) from the phone row (y 47–77).
    auto line = platform::View::make(QRectF(93, 41, screenWidth - 93, 1));
    line->setBackgroundColor(smallviews::lineGrey());
    addSubview(line);
}
