#include "aftersale/AfterSaleViews.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/TextView.h"

#include "ui/base/UIColorHex.h"

namespace aftersaleviews {

QColor css(const char *hex) { return UIColorHex::colorWithCSS(QLatin1String(hex)); }

std::shared_ptr<platform::Label> addLabel(platform::View &parent, const QRectF &frame, double fontSize,
                                          const char *colour, const QString &text,
                                          platform::HorizontalAlignment alignment)
{
    auto label = platform::makeView<platform::Label>(frame);
    label->setFont(platform::Font::system(fontSize));
    label->setTextColor(css(colour));
    label->setTextAlignment(alignment);
    label->setText(text);
    parent.addSubview(label);
    return label;
}

std::shared_ptr<platform::View> addRule(platform::View &parent, const QRectF &frame, const char *colour)
{
    auto rule = platform::View::make(frame);
    rule->setBackgroundColor(css(colour));
    parent.addSubview(rule);
    return rule;
}

std::shared_ptr<platform::TextView> addTextView(platform::View &parent, const QRectF &frame, double fontSize,
                                                const char *colour, const QString &text)
{
    auto textView = platform::makeView<platform::TextView>(frame);
    textView->setFont(platform::Font::system(fontSize));
    textView->setTextColor(css(colour));
    textView->setBackgroundColor(Qt::transparent);
    textView->setUserInteractionEnabled(false);
    textView->setText(text);
    parent.addSubview(textView);
    return textView;
}

double textHeight(const QString &text, double fontSize, double width)
{
    return platform::TextMeasurer::shared()
        .boundingSize(text, platform::Font::system(fontSize), QSizeF(width, 1e7))
        .height();
}

}  // namespace aftersaleviews
