#include "home/RPHomeHotNormalProductsHead.h"

#include "ui/base/UIColorHex.h"

RPHomeHotNormalProductsHead::RPHomeHotNormalProductsHead(const QRectF &frame) : platform::ReusableView(frame)
{
    setBackgroundColor(UIColorHex::colorWithCSS(QStringLiteral("#eeeeee")));
}
