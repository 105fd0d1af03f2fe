#include "reports/ReportText.h"

#include <QSizeF>

#include "platform/ui/Font.h"
#include "platform/ui/TextMeasurer.h"

namespace reporttext {

double height(const QString &text, double fontSize, double width)
{
    return platform::TextMeasurer::shared()
        .boundingSize(text, platform::Font::system(fontSize), QSizeF(width, 10000))
        .height();
}

}  // namespace reporttext
