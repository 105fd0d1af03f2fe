/*
 * Factory helpers for order-row views. Each one builds a view with makeView, applies the system
 * font and a CSS hex colour through css, and returns it shared. framedButton reuses recolour, so a
 * button's title and border always start in one colour.
 */
#include "ui/shared/OrderRowLook.h"

#include "platform/foundation/Money.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/UIColorHex.h"

namespace orderlook {

QColor css(const char *colour) { return UIColorHex::colorWithCSS(QLatin1String(colour)); }

std::shared_ptr<platform::Label> label(const QRectF &frame, double size, const char *colour,
                                       platform::HorizontalAlignment alignment)
{
    auto made = platform::makeView<platform::Label>(frame);
    made->setFont(platform::Font::system(size));
    made->setTextColor(css(colour));
    made->setTextAlignment(alignment);
    return made;
}

std::shared_ptr<platform::TextView> textBlock(const QRectF &frame, double size, const char *colour)
{
    auto made = platform::makeView<platform::TextView>(frame);
    made->setFont(platform::Font::system(size));
    made->setTextColor(css(colour));
    // Touches pass through to the row, so tapping the text still reaches the row beneath.
    made->setUserInteractionEnabled(false);
    return made;
}

std::shared_ptr<platform::View> rule(const QRectF &frame, const char *colour)
{
    // A plain view whose background is the rule colour; the header's default is "#dddddd".
    auto made = platform::View::make(frame);
    made->setBackgroundColor(css(colour));
    return made;
}

std::shared_ptr<platform::Button> framedButton(const QRectF &frame, const QString &title, const char *colour,
                                               double fontSize, double cornerRadius)
{
    auto made = platform::makeView<platform::Button>(frame);
    made->setTitle(title);
    made->setTitleFont(platform::Font::system(fontSize));
    // The white background stays fixed; only the title and border follow `colour`.
    made->setBackgroundColor(Qt::white);
    made->setCornerRadius(cornerRadius);
    made->setBorderWidth(1);
    // A later recolour call changes the title and border together, so they stay matched.
    recolour(*made, colour);
    return made;
}

void recolour(platform::Button &button, const char *colour)
{
    button.setTitleColor(css(colour));
    button.setBorderColor(css(colour));
}

// Formats the amount through platform::Money and prefixes the full-width yuan sign: 1250 fen gives
// "￥12.50".
QString yuan(qint64 fen) { return QStringLiteral("￥") + platform::Money::ofFen(fen).yuan(); }

}  // namespace orderlook
