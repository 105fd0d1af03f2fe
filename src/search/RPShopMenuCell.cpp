/*
 * Builds one first-level menu row: a grey content view holding a single centred 14-point label
 * that fills it, and a selected-row picture that is installed again on every selection change.
 */
#include "search/RPShopMenuCell.h"

#include "platform/ui/ImageView.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

// Only the frame's origin is kept; the size is always a quarter of the screen by kRowHeight, e.g.
// 93.75 by 46 on a 375-wide screen.
RPShopMenuCell::RPShopMenuCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width() * 0.25, kRowHeight)))
{
    contentView()->setBackgroundColor(smallviews::backdrop());
    m_shopMenuLabel = platform::makeView<platform::Label>(contentView()->bounds());
    m_shopMenuLabel->setFont(platform::Font::system(14));
    m_shopMenuLabel->setTextColor(smallviews::ink());
    m_shopMenuLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    m_shopMenuLabel->setBackgroundColor(Qt::transparent);
    contentView()->addSubview(m_shopMenuLabel);
}

void RPShopMenuCell::setSelected(bool selected, bool animated)
{
    platform::TableViewCell::setSelected(selected, animated);
    setSelectedBackgroundView(platform::makeView<platform::ImageView>(
        bounds(), platform::Image::named(QStringLiteral("分类选中"))));
}
