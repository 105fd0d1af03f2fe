/*
 * Measures wrapped text through the shared text measurer, in a box tall enough that in practice
 * only the width limits it.
 */
#include "reports/ReportText.h"

#include <QSizeF>

#include "platform/text/Font.h"
#include "platform/text/TextMeasurer.h"

namespace reporttext {

double height(const QString &text, double fontSize, double width)
{
    return platform::TextMeasurer::shared()
        .boundingSize(text, platform::Font::system(fontSize), QSizeF(width, 10000))
        .height();
}

}  // namespace reporttext
