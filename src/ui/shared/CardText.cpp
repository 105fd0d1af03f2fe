#include "ui/shared/CardText.h"

#include <QSizeF>

#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/View.h"

#include "ui/base/UIColorHex.h"

namespace cardtext {

namespace {
constexpr double kMeasureHeight = 10000;
constexpr double kHeightStep = 15;
}  // namespace

QString yuan(const QString &price) { return QStringLiteral("¥") + price; }

double width(const QString &text, double fontSize)
{
    const QSizeF box(platform::screen::width(), kMeasureHeight);
    return platform::TextMeasurer::shared().boundingSize(text, platform::Font::system(fontSize), box).width();
}

double steppedHeight(const QString &text, double fontSize, double width)
{
    const double measured =
        platform::TextMeasurer::shared()
            .boundingSize(text, platform::Font::system(fontSize), QSizeF(width, kMeasureHeight))
            .height();
    return std::floor(measured / kHeightStep) * kHeightStep + kHeightStep;
}

void strike(platform::View &line, const platform::Label &label)
{
    const QRectF bounds = label.bounds();
    line.setFrame(QRectF(0, bounds.height() / 2, bounds.width(), 1));
    line.setBackgroundColor(UIColorHex::colorWithCSS(QStringLiteral("#aaaaaa")));
}

}  // namespace cardtext
