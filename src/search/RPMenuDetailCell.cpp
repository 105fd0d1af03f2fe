/*
 * Builds a catalog grid item from its frame: a square picture whose side is the item width, with
 * the catalog name in a line along the bottom, filled from one catalog record.
 */
#include "search/RPMenuDetailCell.h"

#include <QUrl>

#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

RPMenuDetailCell::RPMenuDetailCell(const QRectF &frame) : platform::CollectionViewCell(frame)
{
    const QRectF content = contentView()->bounds();
    const double width = content.width();
    // The picture starts 10 points from the top.
    m_shopImageView = platform::makeView<platform::ImageView>(QRectF(0, 10, width, width));
    contentView()->addSubview(m_shopImageView);
    // The name takes the bottom 20 points, under the picture.
    m_shopNameLabel = platform::makeView<platform::Label>(QRectF(0, content.height() - 20, width, 20));
    m_shopNameLabel->setTextColor(smallviews::ink());
    m_shopNameLabel->setFont(platform::Font::system(12));
    m_shopNameLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    contentView()->addSubview(m_shopNameLabel);
}

void RPMenuDetailCell::initWithModel(const RPShopCatalogEntity &model)
{
    m_shopImageView->setImageWithURL(QUrl(model.imageUrl),
                                     platform::Image::named(QStringLiteral("双排未加载")));
    m_shopNameLabel->setText(model.catalogName);
}
