/*
 * Shows the add-on offer inside a table row. m_offer is built from the content view in the
 * initializer list. The constructor then sets the box 10 points in from each side and 34 points
 * high, which initwithModel needs in order to size the description.
 */
#include "product/RPProdeuctMarkdownTableViewCell.h"

#include "platform/ui/View.h"

RPProdeuctMarkdownTableViewCell::RPProdeuctMarkdownTableViewCell(const QRectF &frame)
    : TableViewCell(frame), m_offer(*contentView())
{
    const double width = platform::screen::width();
    contentView()->setSize(QSizeF(width, 44));
    m_offer.reduceView->setFrame(QRectF(10, 0, width - 20, 34));
}
