#include "orders/RPJudgeShopTextView.h"

#include "platform/ui/EditableTextView.h"
#include "platform/ui/Label.h"

#include "ui/shared/OrderRowLook.h"

RPJudgeShopTextView::RPJudgeShopTextView(const QRectF &frame) : View(frame)
{
    const double w = frame.width();
    const double h = frame.height();
    setBackgroundColor(Qt::white);
    textView = platform::makeView<platform::EditableTextView>(QRectF(12, 10, w - 24, h - 30));
    textView->setFont(platform::Font::system(13));
    textView->setTextColor(orderlook::css("#333333"));
    textView->setBackgroundColor(Qt::white);
    onePlaceholder = orderlook::label(QRectF(0, 0, 200, 20), 13, "#aaaaaa");
    onePlaceholder->setText(QStringLiteral("写下你的购物体验和商品评价吧~"));
    twoPlaceholder = orderlook::label(QRectF(0, 15, 200, 20), 13, "#aaaaaa");
    twoPlaceholder->setText(QStringLiteral("字数请控制在1~200字以内"));
    textView->addSubview(onePlaceholder);
    textView->addSubview(twoPlaceholder);
    characterLabel = orderlook::label(QRectF(w - 40, h - 20, 40, 20), 10, "#aaaaaa");
    characterLabel->setText(QStringLiteral("0/200"));
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             orderlook::rule(QRectF(0, 0, w, 0.5)), textView, characterLabel,
             orderlook::rule(QRectF(0, h - 0.5, w, 0.5))}) {
        addSubview(view);
    }
}

void RPJudgeShopTextView::showPlaceholders(bool shown)
{
    onePlaceholder->setHidden(!shown);
    twoPlaceholder->setHidden(!shown);
}
