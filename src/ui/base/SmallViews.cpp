#include "ui/base/SmallViews.h"

#include "platform/ui/Label.h"

#include "ui/base/UIColorHex.h"

namespace smallviews {

QColor colour(const char *css) { return UIColorHex::colorWithCSS(QString::fromLatin1(css)); }

std::shared_ptr<platform::View> filled(const QRectF &frame, const char *css)
{
    auto view = platform::View::make(frame);
    view->setBackgroundColor(colour(css));
    return view;
}

std::shared_ptr<platform::Label> label(const QRectF &frame, const QString &text, double fontSize,
                                       const char *css, platform::HorizontalAlignment alignment)
{
    auto label = platform::makeView<platform::Label>(frame);
    label->setText(text);
    label->setFont(platform::Font::system(fontSize));
    label->setTextColor(colour(css));
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace smallviews
