/*
 * Lays out the description row, and the row acts as the delegate of its own text area. When
 * editing begins the placeholder is hidden, and each change refreshes the counter. Return closes
 * the keyboard, and when editing ends the text is reported through `m_strings`. `showCount` is the
 * one place that matches the placeholder and the counter to the current text; it runs at
 * construction, after each change and at the end of editing.
 */
#include "aftersale/RPAfterSaleApplyCellTableViewCell.h"

#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "aftersale/AfterSaleCalls.h"
#include "aftersale/AfterSaleViews.h"

RPAfterSaleApplyCellTableViewCell::RPAfterSaleApplyCellTableViewCell(const QRectF &frame)
    : platform::TableViewCell(frame)
{
    const double w = platform::screen::width();
    setBackgroundColor(Qt::white);
    setSelectionStyle(SelectionStyle::None);
    // Hairlines at the top and at 109.5, which is the last half point of the 110.5-high row.
    for (const double y : {0.0, 109.5}) aftersaleviews::addRule(*contentView(), QRectF(0, y, w, 0.5));
    // The placeholder is a separate, non-interactive text view under the editable one, at the same
    // origin. It is shown only while the text is empty.
    backgroundTextView = platform::makeView<platform::TextView>(QRectF(5, 0.5, w, 105));
    backgroundTextView->setBackgroundColor(Qt::transparent);
    backgroundTextView->setTextColor(smallviews::grey());
    backgroundTextView->setFont(platform::Font::system(13));
    backgroundTextView->setText(QStringLiteral("请输入申请描述~\n字数请控制在1~200字以内"));
    backgroundTextView->setUserInteractionEnabled(false);
    contentView()->addSubview(backgroundTextView);

    textView = platform::makeView<platform::EditableTextView>(QRectF(5, 0.5, w - 10, 105));
    textView->setBackgroundColor(Qt::transparent);
    textView->setFont(platform::Font::system(13));
    contentView()->addSubview(textView);

    // The counter sits 10 from the right edge at y 90, inside the 105-high text area, so it
    // overlaps the typed text's area.
    numLabel = aftersaleviews::addLabel(*contentView(), QRectF(w - 110, 90, 100, 10), 10, smallviews::grey(),
                                        QString(), platform::HorizontalAlignment::Right);
    showCount();
}

std::shared_ptr<RPAfterSaleApplyCellTableViewCell> RPAfterSaleApplyCellTableViewCell::make()
{
    auto row =
        std::make_shared<RPAfterSaleApplyCellTableViewCell>(QRectF(0, 0, platform::screen::width(), kHeight));
    // The delegate is set here, after construction, because the row is passed to `setDelegate` as
    // a shared pointer. A row made through the constructor alone has no delegate, so none of the
    // handlers below run for it.
    row->textView->setDelegate(row);
    return row;
}

bool RPAfterSaleApplyCellTableViewCell::shouldBeginEditing(platform::EditableTextView &)
{
    // The placeholder disappears as soon as editing starts, before any text is typed.
    backgroundTextView->setHidden(true);
    return true;
}

bool RPAfterSaleApplyCellTableViewCell::shouldChangeText(platform::EditableTextView &view,
                                                         const platform::TextChange &change)
{
    // Only a change whose replacement is exactly one newline is caught. Pasted text that contains
    // newlines is still inserted.
    if (change.replacement == QLatin1String("\n")) {
        view.resignFirstResponder();
        return false;
    }
    return true;
}

void RPAfterSaleApplyCellTableViewCell::didChange(platform::EditableTextView &) { showCount(); }

void RPAfterSaleApplyCellTableViewCell::didEndEditing(platform::EditableTextView &view)
{
    showCount();
    // The text is reported only when editing ends; text typed but still being edited has not
    // reached `m_strings`.
    if (m_strings) m_strings(view.text());
}

void RPAfterSaleApplyCellTableViewCell::showCount()
{
    const QString text = textView->text();
    // Clearing the text shows the placeholder again, even while the keyboard is still up.
    backgroundTextView->setHidden(!text.isEmpty());
    // `QString::size` counts UTF-16 code units, so "好好" shows 2 before the slash, and a character
    // outside the BMP counts as 2.
    numLabel->setText(QStringLiteral("%1/%2").arg(text.size()).arg(AfterSaleCalls::kMaxTextLength));
}
