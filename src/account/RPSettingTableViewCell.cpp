#include "account/RPSettingTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/UIColorHex.h"

RPSettingTableViewCell::RPSettingTableViewCell()
    : platform::TableViewCell(QRectF(0, 0, platform::screen::width(), kHeight))
{
    addViews();
}

void RPSettingTableViewCell::addViews()
{
    const double w = platform::screen::width();
    settingImage = platform::makeView<platform::ImageView>(QRectF(26, 15, 17, 17));
    settingName = platform::makeView<platform::Label>(QRectF(61, 14, 155, 21));
    settingName->setFont(platform::Font::system(14));
    settingName->setTextColor(UIColorHex::colorWithCSS(QStringLiteral("#333333")));
    backIamgeView = platform::makeView<platform::ImageView>(
        QRectF(w - 25, 16, 20, 20), platform::Image::named(QStringLiteral("小商品返回")));
    lineView = platform::View::make(QRectF(21, 49, w - 26, 0.5));
    lineView->setBackgroundColor(UIColorHex::colorWithCSS(QStringLiteral("#dddddd")));
    for (const std::shared_ptr<platform::View> &view :
         {std::shared_ptr<platform::View>(settingImage), std::shared_ptr<platform::View>(settingName),
          std::shared_ptr<platform::View>(backIamgeView), lineView}) {
        contentView()->addSubview(view);
    }
}
