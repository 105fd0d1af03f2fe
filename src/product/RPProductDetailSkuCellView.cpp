#include "product/RPProductDetailSkuCellView.h"

#include "ui/base/UIColorHex.h"

RPProductDetailSkuCellView::RPProductDetailSkuCellView(const QRectF &frame) : View(frame)
{
    // The chip's layout file: a button with a little room around it.
    m_button = platform::makeView<platform::Button>(QRectF(5, 5, frame.width() - 10, frame.height() - 10));
    m_button->setTitleFont(platform::Font::system(15));
    m_button->setTitleColor(UIColorHex::colorWithCSS(QStringLiteral("#aaaaaa")));
    m_button->setTitleColor(UIColorHex::colorWithCSS(QStringLiteral("#f84e4e")),
                            platform::ControlState::Selected);
    m_button->setCornerRadius(2);
    m_button->setBorderWidth(1);
    m_button->setBorderColor(UIColorHex::colorWithCSS(QStringLiteral("#aaaaaa")));
    m_button->setClipsToBounds(true);
    addSubview(m_button);
}
