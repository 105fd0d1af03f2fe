/*
 * Builds the 60-point row that clears the invalid lines: a top hairline, a white centred 50-point
 * title, then a 10-point backdrop strip with its own hairline. The row therefore ends in a grey
 * gap.
 */
#include "cart/RPShopCarDeleteTableViewCell.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "cart/CartViews.h"

RPShopCarDeleteTableViewCell::RPShopCarDeleteTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight)))
{
    setSelectionStyle(SelectionStyle::None);
    const double w = platform::screen::width();
    contentView()->setBackgroundColor(smallviews::backdrop());
    contentView()->addSubview(smallviews::filled(QRectF(0, 0, w, 0.5), smallviews::lineGrey()));
    auto title =
        smallviews::label(QRectF(0, 0.5, w, 50), QStringLiteral("清空失效商品"), 16, smallviews::ink());
    title->setTextAlignment(platform::HorizontalAlignment::Center);
    title->setBackgroundColor(Qt::white);
    contentView()->addSubview(title);
    auto strip = smallviews::filled(QRectF(0, 50, w, 10), smallviews::backdrop());
    strip->addSubview(smallviews::filled(QRectF(0, 0, w, 0.5), smallviews::lineGrey()));
    contentView()->addSubview(strip);
}
