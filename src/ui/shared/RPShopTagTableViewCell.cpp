/*
 * Builds a table row whose content view holds a single tag cloud, and reports the row's height as
 * the cloud's natural height. layoutSubviews stretches the cloud over the content bounds again
 * after each resize.
 */
#include "ui/shared/RPShopTagTableViewCell.h"

RPShopTagTableViewCell::RPShopTagTableViewCell(const QRectF &frame)
    : TableViewCell(frame), m_tagView(platform::makeView<SKTagView>(QRectF(QPointF(), frame.size())))
{
    contentView()->addSubview(m_tagView);
    // The row's own ground, whatever background its owner gives the row.
    contentView()->setBackgroundColor(Qt::white);
    setSelectionStyle(SelectionStyle::None);
}

double RPShopTagTableViewCell::fittingHeight() const { return m_tagView->intrinsicContentSize().height(); }

void RPShopTagTableViewCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    m_tagView->setFrame(contentView()->bounds());
}
