#include "ui/base/RPPromptView.h"

#include "platform/ui/TextView.h"
#include "platform/text/Font.h"

RPPromptView::RPPromptView(const QRectF &frame, const QString &text) : View(frame)
{
    addTextViewWithText(text);
}

void RPPromptView::addTextViewWithText(const QString &text)
{
    const QRectF area = bounds();
    textView = platform::makeView<platform::TextView>(QRectF(0, area.height() / 2 - 30, area.width(), 50));
    textView->setText(text);
    textView->setUserInteractionEnabled(false);
    textView->setTextAlignment(platform::HorizontalAlignment::Center);
    textView->setBackgroundColor(Qt::transparent);
    textView->setFont(platform::Font::system(14));
    addSubview(textView);
}
