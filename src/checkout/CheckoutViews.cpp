/*
 * Builds the red pay button with a white title: it spans the screen's width and sits flush against
 * the bottom edge, `height` points tall.
 */
#include "checkout/CheckoutViews.h"

#include "platform/ui/Button.h"

#include "ui/base/SmallViews.h"

namespace checkoutviews {

std::shared_ptr<platform::Button> payButton(const QString &title, double height)
{
    const double w = platform::screen::width();
    auto button =
        platform::makeView<platform::Button>(QRectF(0, platform::screen::height() - height, w, height));
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(smallviews::red());
    return button;
}

}  // namespace checkoutviews
