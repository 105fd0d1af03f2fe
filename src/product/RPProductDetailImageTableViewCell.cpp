/*
 * Shows one picture of the product's picture description at the row's size, loaded from the
 * entity's address, with a fixed-size placeholder centred in the row until a non-null image
 * arrives.
 */
#include "product/RPProductDetailImageTableViewCell.h"

#include <QUrl>

#include "platform/ui/ImageView.h"

RPProductDetailImageTableViewCell::RPProductDetailImageTableViewCell(const QRectF &frame)
    : TableViewCell(frame)
{
    const double width = platform::screen::width();
    // Starts at the screen height minus 150, the same height the product page gives its picture
    // row when it has one picture or none.
    const double height = platform::screen::height() - 150;
    setSelectionStyle(SelectionStyle::None);
    contentView()->setHeight(height);
    m_productIamgeView = platform::makeView<platform::ImageView>(QRectF(0, 0, width, height));
    contentView()->addSubview(m_productIamgeView);
    m_defaultImageView = platform::makeView<platform::ImageView>(
        QRectF(), platform::Image::named(QStringLiteral("未加载-狗头")));
    contentView()->addSubview(m_defaultImageView);
}

void RPProductDetailImageTableViewCell::initCellWithEntity(const RPProductDetailImageEntity &entity)
{
    const double width = platform::screen::width();
    const double height = entity.cellHeight;
    // The placeholder is re-centred on every use for this entity's cellHeight: width 375 and
    // height 300 put a 120-point square's centre at (187.5, 150).
    m_defaultImageView->setFrame(QRectF(0, 0, kPlaceholderSide, kPlaceholderSide));
    m_defaultImageView->setCenter(QPointF(width / 2, height / 2));
    m_defaultImageView->setHidden(false);
    platform::ImageView *picture = m_productIamgeView.get();
    platform::ImageView *placeholder = m_defaultImageView.get();
    // The view abandons the load when it is given another address or goes away, so both views are
    // alive whenever the completion runs.
    m_productIamgeView->setImageWithURL(
        QUrl(entity.imageUrl), platform::Image(),
        [picture, placeholder, width, height](const platform::Image &image, platform::ImageSource,
                                              const QUrl &) {
            // After each load the picture is inset 10 points on each side; the placeholder is
            // hidden only for a non-null image, so a failed load keeps it showing.
            picture->setFrame(QRectF(10, 0, width - 20, height));
            if (!image.isNull()) placeholder->setHidden(true);
        },
        platform::ImageLoadOptions{true});
}
