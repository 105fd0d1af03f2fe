/*
 * Measures text with the shared TextMeasurer in the system font, inside a box 10000 points high,
 * and rounds heights to 15-point steps.
 */
#include "ui/shared/records/MeasuredText.h"

#include <cmath>

#include "platform/text/Font.h"
#include "platform/text/TextMeasurer.h"

namespace measuredtext {

namespace {
constexpr double kMeasureHeight = 10000;
constexpr double kHeightStep = 15;
}  // namespace

QSizeF size(const QString &text, double fontSize, double boxWidth)
{
    const QSizeF box(boxWidth, kMeasureHeight);
    return platform::TextMeasurer::shared().boundingSize(text, platform::Font::system(fontSize), box);
}

double steppedHeight(const QString &text, double fontSize, double width)
{
    const double measured = size(text, fontSize, width).height();
    // A measured 31 gives floor(31/15) = 2, so 30 + 15 = 45; an exact 30 also gives 45.
    return std::floor(measured / kHeightStep) * kHeightStep + kHeightStep;
}

}  // namespace measuredtext
