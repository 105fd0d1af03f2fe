/*
 * Builds the small views that the after-sale screens reuse, and measures wrapped text so that rows
 * and panels can be sized. Each builder adds its view to `parent` before returning it. Callers
 * keep the returned pointer only to restyle or resize the view later.
 */
#include "aftersale/AfterSaleViews.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/text/Font.h"
#include "platform/text/TextMeasurer.h"

#include "ui/base/SmallViews.h"

namespace aftersaleviews {

std::shared_ptr<platform::Label> addLabel(platform::View &parent, const QRectF &frame, double fontSize,
                                          const QColor &colour, const QString &text,
                                          platform::HorizontalAlignment alignment)
{
    // Font, colour and alignment are all applied by `smallviews::label`; here the label is only
    // attached.
    auto label = smallviews::label(frame, text, fontSize, colour, alignment);
    parent.addSubview(label);
    return label;
}

std::shared_ptr<platform::View> addRule(platform::View &parent, const QRectF &frame, const QColor &colour)
{
    // `smallviews::filled` gives a plain view of one colour. The same helper serves hairlines and
    // wider bands, such as the 10-high band on the result screen.
    auto rule = smallviews::filled(frame, colour);
    parent.addSubview(rule);
    return rule;
}

std::shared_ptr<platform::TextView> addTextView(platform::View &parent, const QRectF &frame, double fontSize,
                                                const QColor &colour, const QString &text)
{
    auto textView = platform::makeView<platform::TextView>(frame);
    textView->setFont(platform::Font::system(fontSize));
    textView->setTextColor(colour);
    textView->setBackgroundColor(Qt::transparent);
    // The view takes no touches, so it only displays text and cannot be edited or selected.
    textView->setUserInteractionEnabled(false);
    textView->setText(text);
    parent.addSubview(textView);
    return textView;
}

double textHeight(const QString &text, double fontSize, double width)
{
    // The height limit of 1e7 leaves only `width` to bound the wrapping. The returned bounding
    // height is what the cells and panels add their fixed margins to.
    return platform::TextMeasurer::shared()
        .boundingSize(text, platform::Font::system(fontSize), QSizeF(width, 1e7))
        .height();
}

}  // namespace aftersaleviews
