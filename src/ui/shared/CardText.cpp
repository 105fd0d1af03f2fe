#include "ui/shared/CardText.h"

#include <cmath>

#include "platform/text/Font.h"
#include "platform/ui/Label.h"
#include "platform/text/TextMeasurer.h"
#include "platform/ui/View.h"

#include "ui/base/SmallViews.h"

namespace cardtext {

namespace {
constexpr double kMeasureHeight = 10000;
constexpr double kHeightStep = 15;
}  // namespace

QString yuan(const QString &price) { return QStringLiteral("¥") + price; }

double width(const QString &text, double fontSize)
{
    return size(text, fontSize, platform::screen::width()).width();
}

QSizeF size(const QString &text, double fontSize, double boxWidth)
{
    const QSizeF box(boxWidth, kMeasureHeight);
    return platform::TextMeasurer::shared().boundingSize(text, platform::Font::system(fontSize), box);
}

double steppedHeight(const QString &text, double fontSize, double width)
{
    const double measured = size(text, fontSize, width).height();
    return std::floor(measured / kHeightStep) * kHeightStep + kHeightStep;
}

void strike(platform::View &line, const platform::Label &label)
{
    const QRectF bounds = label.bounds();
    line.setFrame(QRectF(0, bounds.height() / 2, bounds.width(), 1));
    line.setBackgroundColor(smallviews::grey());
}

}  // namespace cardtext
