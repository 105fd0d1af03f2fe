/*
 * Builds the product row of the buy-now confirmation. The constructor lays out the picture, the
 * title, a two-line recommendation and the price. initWithEntity loads the image with a loading
 * placeholder and picks the flash or market price. It adds the bottom divider only on the first
 * fill.
 */
#include "checkout/RPOrderSureProductDesriTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/RPProductDetailEntity.h"

#include "checkout/CheckoutViews.h"

RPOrderSureProductDesriTableViewCell::RPOrderSureProductDesriTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight)))
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    picImageView = platform::makeView<platform::ImageView>(QRectF(10, 10, 80, 80));
    picImageView->setClipsToBounds(true);
    picImageView->setCornerRadius(3);
    title = smallviews::label(QRectF(100, 10, w - 110, 20), QString(), 14, smallviews::ink());
    desriLbl = smallviews::label(QRectF(100, 34, w - 110, 32), QString(), 12, smallviews::grey());
    desriLbl->setNumberOfLines(2);
    priceLbl = smallviews::label(QRectF(100, 70, w - 110, 20), QString(), 14, smallviews::red());
    for (const std::shared_ptr<platform::View> &part :
         std::initializer_list<std::shared_ptr<platform::View>>{picImageView, title, desriLbl, priceLbl})
        contentView()->addSubview(part);
}

void RPOrderSureProductDesriTableViewCell::initWithEntity(const RPProductDetailEntity &entity)
{
    // cell-loading.jpg shows until the image at imageUrl arrives.
    picImageView->setImageWithURL(QUrl(entity.imageUrl),
                                  platform::Image::named(QStringLiteral("cell-loading.jpg")));
    title->setText(entity.title);
    desriLbl->setText(entity.recommend);
    // The price strings are joined as text: isFlash with flashPrice "9.9" gives "9.9元".
    priceLbl->setText((entity.isFlash ? entity.flashPrice : entity.marketPrice) + QStringLiteral("元"));
    // The check keeps a reused cell from stacking a new divider on each fill.
    if (!spaceView) {
        spaceView = smallviews::filled(QRectF(10, kHeight - 0.5, platform::screen::width() - 10, 0.5),
                                       smallviews::lineGrey());
        contentView()->addSubview(spaceView);
    }
}
