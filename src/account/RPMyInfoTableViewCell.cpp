#include "account/RPMyInfoTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/UIColorHex.h"

#include "ui/shared/BadgeText.h"

using platform::makeView;

RPMyInfoTableViewCell::RPMyInfoTableViewCell()
    : platform::TableViewCell(QRectF(0, 0, platform::screen::width(), kHeight))
{
    setSelectionStyle(SelectionStyle::None);
    const double w = platform::screen::width();
    infoImage = makeView<platform::ImageView>(QRectF(20, 13, 24, 24));
    infoName = makeView<platform::Label>(QRectF(55, 15, 155, 21));
    infoName->setFont(platform::Font::system(14));
    infoName->setTextColor(UIColorHex::colorWithCSS(QStringLiteral("#333333")));
    backIamgeView = makeView<platform::ImageView>(QRectF(w - 25, 16, 20, 20),
                                                  platform::Image::named(QStringLiteral("小商品返回")));
    shopCarCountLabel = makeView<platform::Label>(QRectF(w - 55, 15, 20, 20));
    shopCarCountLabel->setBackgroundColor(UIColorHex::colorWithCSS(QStringLiteral("#f84e4e")));
    shopCarCountLabel->setTextColor(Qt::white);
    shopCarCountLabel->setFont(platform::Font::system(12));
    shopCarCountLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    shopCarCountLabel->setCornerRadius(10);
    shopCarCountLabel->setClipsToBounds(true);
    shopCarCountLabel->setHidden(true);
    lineView = platform::View::make(QRectF(20, 49, w - 20, 0.5));
    lineView->setBackgroundColor(UIColorHex::colorWithCSS(QStringLiteral("#dddddd")));
    for (const std::shared_ptr<platform::View> &view :
         {std::shared_ptr<platform::View>(infoImage), std::shared_ptr<platform::View>(infoName),
          std::shared_ptr<platform::View>(backIamgeView), std::shared_ptr<platform::View>(shopCarCountLabel),
          lineView}) {
        contentView()->addSubview(view);
    }
}

void RPMyInfoTableViewCell::initWithShopCarCount(qint64 shopCarCount)
{
    count = shopCarCount;
    shopCarCountLabel->setHidden(count < 1);
    shopCarCountLabel->setText(BadgeText::of(platform::Value(count)));
}
