#include "cart/RPShopBottomView.h"

#include "platform/ui/Label.h"

#include "cart/CartViews.h"

RPShopBottomView::RPShopBottomView(const QRectF &frame) : platform::View(frame)
{
    addSubview(cartviews::filled(QRectF(10, 0.5, width() - 10, 0.5), "#dddddd"));
    priceLbl = cartviews::label(QRectF(0, 0, width() - 10, kHeight), QString(), platform::Font::kDefaultSize,
                                "#f84e4e");
    priceLbl->setTextAlignment(platform::HorizontalAlignment::Right);
    addSubview(priceLbl);
}
