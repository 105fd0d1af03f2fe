#include "cart/RPShopCarDeleteTableViewCell.h"

#include "platform/ui/Label.h"

#include "cart/CartViews.h"

RPShopCarDeleteTableViewCell::RPShopCarDeleteTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight)))
{
    setSelectionStyle(SelectionStyle::None);
    const double w = platform::screen::width();
    contentView()->setBackgroundColor(cartviews::colour("#eeeeee"));
    contentView()->addSubview(cartviews::filled(QRectF(0, 0, w, 0.5), "#dddddd"));
    auto title = cartviews::label(QRectF(0, 0.5, w, 50), QStringLiteral("清空失效商品"), 16, "#333333");
    title->setTextAlignment(platform::HorizontalAlignment::Center);
    title->setBackgroundColor(Qt::white);
    contentView()->addSubview(title);
    auto strip = cartviews::filled(QRectF(0, 50, w, 10), "#eeeeee");
    strip->addSubview(cartviews::filled(QRectF(0, 0, w, 0.5), "#dddddd"));
    contentView()->addSubview(strip);
}
