/*
 * Lays out the review text box. The editable text sits inset from the edges. Two hint labels are
 * placed inside the text view, so they cover its top until showPlaceholders hides them. A
 * character counter sits bottom-right and thin rules run along the top and bottom edges.
 */
#include "orders/RPJudgeShopTextView.h"

#include "platform/ui/EditableTextView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

RPJudgeShopTextView::RPJudgeShopTextView(const QRectF &frame) : View(frame)
{
    const double w = frame.width();
    const double h = frame.height();
    setBackgroundColor(Qt::white);
    // The text area leaves 12 points at each side and 30 points of height free; the bottom 20 of
    // that hold the counter.
    textView = platform::makeView<platform::EditableTextView>(QRectF(12, 10, w - 24, h - 30));
    textView->setFont(platform::Font::system(13));
    textView->setTextColor(smallviews::ink());
    textView->setBackgroundColor(Qt::white);
    onePlaceholder = smallviews::label(QRectF(0, 0, 200, 20), QString(), 13, smallviews::grey());
    onePlaceholder->setText(QStringLiteral("写下你的购物体验和商品评价吧~"));
    twoPlaceholder = smallviews::label(QRectF(0, 15, 200, 20), QString(), 13, smallviews::grey());
    twoPlaceholder->setText(QStringLiteral("字数请控制在1~200字以内"));
    textView->addSubview(onePlaceholder);
    textView->addSubview(twoPlaceholder);
    // The counter is 40 points wide and sits in the bottom-right corner. It starts at "0/200"; the
    // controller rewrites it as the text changes.
    characterLabel = smallviews::label(QRectF(w - 40, h - 20, 40, 20), QString(), 10, smallviews::grey());
    characterLabel->setText(QStringLiteral("0/200"));
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             smallviews::rule(QRectF(0, 0, w, 0.5)), textView, characterLabel,
             smallviews::rule(QRectF(0, h - 0.5, w, 0.5))}) {
        addSubview(view);
    }
}

void RPJudgeShopTextView::showPlaceholders(bool shown)
{
    onePlaceholder->setHidden(!shown);
    twoPlaceholder->setHidden(!shown);
}
