/*
 * Builds a fixed 50-point heading row at the screen width: an icon, a title label, a hidden button
 * for the owner to show, and a separator at the bottom. All of its content is set in the
 * constructor.
 */
#include "product/RPShopJugeTopTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "product/ProductRowLook.h"

RPShopJugeTopTableViewCell::RPShopJugeTopTableViewCell(const QRectF &frame) : TableViewCell(frame)
{
    const double width = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setSize(QSizeF(width, 50));
    addSubview(platform::makeView<platform::ImageView>(
        QRectF(10, 15, 20, 20), platform::Image::named(QStringLiteral("1.1.4_3评论.png"))));
    m_jugeLabel = smallviews::label(QRectF(40, 11, 100, 30), QString(), 17, smallviews::ink());
    m_jugeLabel->setText(QStringLiteral("评论"));
    contentView()->addSubview(m_jugeLabel);
    // On a 375 screen the button starts at x 235 and is 150 wide.
    m_moreBtn = platform::makeView<platform::Button>(QRectF(contentView()->width() - 140, 10, 150, 30));
    m_moreBtn->setHidden(true);
    m_moreBtn->setTitleColor(smallviews::ink());
    m_moreBtn->setTitleFont(platform::Font::system(14));
    contentView()->addSubview(m_moreBtn);
    // The separator sits at y 49.5, the last half point of the 50-point content.
    addSubview(
        smallviews::filled(QRectF(0, contentView()->height() - 0.5, width, 0.5), smallviews::lineGrey()));
}
