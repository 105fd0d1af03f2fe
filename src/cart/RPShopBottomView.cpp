/*
 * Builds the on-device cart's footer: a hairline inset 10 points from the left, then a red price
 * label right-aligned so its text ends 10 points short of the bar's right edge.
 */
#include "cart/RPShopBottomView.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "cart/CartViews.h"

RPShopBottomView::RPShopBottomView(const QRectF &frame) : platform::View(frame)
{
    addSubview(smallviews::filled(QRectF(10, 0.5, width() - 10, 0.5), smallviews::lineGrey()));
    priceLbl = smallviews::label(QRectF(0, 0, width() - 10, kHeight), QString(), platform::Font::kDefaultSize,
                                 smallviews::red());
    priceLbl->setTextAlignment(platform::HorizontalAlignment::Right);
    addSubview(priceLbl);
}
