/*
 * Keeps a list of tag texts and shows them in one tag view inside the row's content, replacing
 * that view on each refill. The constructor already builds an empty tag view, so a row is never
 * without one.
 */
#include "home/RPHotTagCell.h"

RPHotTagCell::RPHotTagCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), frame.height())))
{
    setSelectionStyle(SelectionStyle::None);
    initWithTagArr(m_tagArr);
}

void RPHotTagCell::initWithTagArr(const QStringList &tagArr)
{
    m_tagArr = tagArr;
    // A refill would otherwise draw its tags over the ones before.
    if (m_tagView) m_tagView->removeFromSuperview();
    const QRectF content = contentView()->bounds();
    // The tag view is inset 10 from the left and top and is 20 narrower than the content, so it
    // has 10 on each side.
    m_tagView = platform::makeView<RPTagView>(QRectF(10, 10, content.width() - 20, content.height()));
    m_tagView->setTags(tagArr);
    contentView()->addSubview(m_tagView);
}

void RPHotTagCell::removeAllViews() { contentView()->removeAllSubviews(); }
