/*
 * Builds one SKU value chip: a bordered, rounded button inset 5 points on each side of the frame
 * it is given.
 */
#include "product/RPProductDetailSkuCellView.h"

#include "ui/base/SmallViews.h"

RPProductDetailSkuCellView::RPProductDetailSkuCellView(const QRectF &frame) : View(frame)
{
    // The chip's layout file: a button with a little room around it.
    m_button = platform::makeView<platform::Button>(QRectF(5, 5, frame.width() - 10, frame.height() - 10));
    m_button->setTitleFont(platform::Font::system(15));
    m_button->setTitleColor(smallviews::grey());
    // Only the title colour follows selection, so a chip shows that it is chosen through the
    // button's selected state.
    m_button->setTitleColor(smallviews::red(), platform::ControlState::Selected);
    m_button->setCornerRadius(2);
    m_button->setBorderWidth(1);
    m_button->setBorderColor(smallviews::grey());
    m_button->setClipsToBounds(true);
    addSubview(m_button);
}
