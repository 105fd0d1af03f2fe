/*
 * Shared price text and width measurements. strike frames the line in the label's own coordinates,
 * so the line belongs inside the label.
 */
#include "ui/shared/CardText.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/MeasuredText.h"

namespace cardtext {

QString yuan(const QString &price) { return QStringLiteral("¥") + price; }

double width(const QString &text, double fontSize)
{
    return measuredtext::size(text, fontSize, platform::screen::width()).width();
}

void strike(platform::View &line, const platform::Label &label)
{
    const QRectF bounds = label.bounds();
    // For a label 40 wide and 20 high, the line sits at y 10, 40 wide and 1 high.
    line.setFrame(QRectF(0, bounds.height() / 2, bounds.width(), 1));
    line.setBackgroundColor(smallviews::grey());
}

}  // namespace cardtext
