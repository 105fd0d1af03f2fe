#include "product/ProductRowLook.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextMeasurer.h"

#include "ui/base/UIColorHex.h"

namespace productrowlook {

std::shared_ptr<platform::Label> label(const QRectF &frame, double fontSize, const char *css)
{
    auto made = platform::makeView<platform::Label>(frame);
    made->setFont(platform::Font::system(fontSize));
    made->setTextColor(UIColorHex::colorWithCSS(QString::fromLatin1(css)));
    return made;
}

std::shared_ptr<platform::View> line(const QRectF &frame, const char *css)
{
    auto made = platform::View::make(frame);
    made->setBackgroundColor(UIColorHex::colorWithCSS(QString::fromLatin1(css)));
    return made;
}

double oneLineWidth(const QString &text, double fontSize)
{
    return platform::TextMeasurer::shared().width(text, platform::Font::system(fontSize));
}

}  // namespace productrowlook
