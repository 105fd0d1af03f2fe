/*
 * Fills the hot-products grid header with the shared backdrop grey, and draws nothing else.
 */
#include "home/RPHomeHotNormalProductsHead.h"

#include "ui/base/SmallViews.h"

RPHomeHotNormalProductsHead::RPHomeHotNormalProductsHead(const QRectF &frame) : platform::ReusableView(frame)
{
    setBackgroundColor(smallviews::backdrop());
}
