/*
 * Lays out one review row and keeps its draft in step with the list. Typing posts a text-change
 * notification. textChanged trims the text to kMaxText outside IME composing, then
 * textViewDidChange stores it in conTextStr and tells the delegate with the row index. The button
 * sends conTextStr to the delegate and then calls ChosenIDBlock with the row.
 * initWithIndentDetailsEntity starts observing once per cell and loads the given draft, so a
 * reused cell shows its new line's text.
 */
#include "orders/RPEvaluateCommodityTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/PriceText.h"

RPEvaluateCommodityTableViewCell::RPEvaluateCommodityTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(smallviews::pageGrey());
    // The white card is 10 shorter than the row, leaving a strip of page grey beneath each row.
    baseView = platform::View::make(QRectF(0, 0, w, kHeight - 10));
    baseView->setBackgroundColor(Qt::white);
    contentView()->addSubview(baseView);
    titleImage = platform::makeView<platform::ImageView>(QRectF(8, 11, 60, 60));
    titleTextView = smallviews::textBlock(QRectF(76, 0, w - 85, 37), 12, smallviews::ink());
    auto countCaption = smallviews::label(QRectF(80, 41, 29, 14), QString(), 11, smallviews::grey());
    countCaption->setText(QStringLiteral("数量"));
    countLabel = smallviews::label(QRectF(111, 41, 200, 14), QString(), 11, smallviews::ink());
    auto priceCaption = smallviews::label(QRectF(80, 59, 29, 14), QString(), 11, smallviews::grey());
    priceCaption->setText(QStringLiteral("单价"));
    priceLabel = smallviews::label(QRectF(111, 59, 200, 14), QString(), 11, smallviews::ink());
    evaluateTextView = platform::makeView<platform::EditableTextView>(QRectF(10, 83, w - 20, 58));
    evaluateTextView->setFont(platform::Font::system(14));
    evaluateTextView->setTextColor(smallviews::ink());
    evaluateTextView->setBackgroundColor(smallviews::pageGrey());
    evaluateTextView->setCornerRadius(2);
    // The placeholder is a label inside the box rather than the box's own text, so it never
    // reaches conTextStr.
    placeLabel = smallviews::label(QRectF(10, 5, w, 20), QString(), 14, smallviews::grey());
    evaluateTextView->addSubview(placeLabel);
    evaluateBtn = platform::makeView<platform::Button>(QRectF(11, 152, 76, 26));
    evaluateBtn->setTitle(QStringLiteral("评论"));
    evaluateBtn->setTitleColor(smallviews::ink());
    evaluateBtn->setTitleFont(platform::Font::system(13));
    evaluateBtn->setBorderWidth(1);
    evaluateBtn->setBorderColor(smallviews::grey());
    evaluateBtn->setCornerRadius(2);
    evaluateBtn->addAction([this](platform::Button &) { sendEvaluate(); });
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             titleImage, titleTextView, countCaption, countLabel, priceCaption, priceLabel, evaluateTextView,
             evaluateBtn}) {
        baseView->addSubview(view);
    }
}

void RPEvaluateCommodityTableViewCell::initWithIndentDetailsEntity(const RPIndentDetailsEntity &line,
                                                                   const QString &draft)
{
    observeText();
    titleImage->setImageWithURL(QUrl(line.imageUrl),
                                platform::Image::named(QStringLiteral("cell-loading.jpg")));
    titleTextView->setText(line.title);
    countLabel->setText(line.count);
    priceLabel->setText(pricetext::yuan(line.market));
    conTextStr = draft;
    evaluateTextView->setText(draft);
    showPlaceholder();
}

void RPEvaluateCommodityTableViewCell::observeText()
{
    // Cells are reused, and this guard keeps each cell to one observer however often it is filled.
    if (m_observing) return;
    m_observing = true;
    // The observer hears every editable view's change. The weak pointer drops notifications once
    // the cell is gone, and textChanged skips other boxes.
    const std::weak_ptr<platform::View> weak = weak_from_this();
    platform::NotificationCenter::defaultCenter().addObserver(
        weak, QLatin1String(platform::EditableTextView::kTextDidChangeNotification),
        [weak, this](const platform::Notification &notification) {
            if (!weak.expired()) textChanged(notification);
        });
}

void RPEvaluateCommodityTableViewCell::textChanged(const platform::Notification &notification)
{
    if (!evaluateTextView->isSenderOf(notification)) return;
    showPlaceholder();
    // While simplified Chinese is being composed, the marked text is not yet final. The limit
    // check and the save wait for the change that commits it.
    const bool composing = platform::Keyboard::shared().primaryLanguage() ==
                               QLatin1String(platform::Keyboard::kSimplifiedChinese) &&
                           evaluateTextView->hasMarkedText();
    if (composing) return;
    // The cut keeps the first 200 UTF-16 units, so 230 typed become 200. The trimmed text is the
    // one that gets saved.
    if (evaluateTextView->text().size() > kMaxText) {
        evaluateTextView->setText(evaluateTextView->text().left(kMaxText));
        addMBHUDWithText(QStringLiteral("超过限制输入200个字符"));
    }
    textViewDidChange();
}

void RPEvaluateCommodityTableViewCell::textViewDidChange()
{
    conTextStr = evaluateTextView->text();
    if (const auto told = delegate.lock()) told->evaluateTextChanged(indexpath, conTextStr);
}

void RPEvaluateCommodityTableViewCell::showPlaceholder()
{
    // Marked text counts as content, so the placeholder clears as soon as composing starts.
    // Otherwise the label shows a single space.
    const bool empty = evaluateTextView->text().isEmpty() && !evaluateTextView->hasMarkedText();
    placeLabel->setText(empty ? QStringLiteral("说点什么吧") : QStringLiteral(" "));
}

void RPEvaluateCommodityTableViewCell::sendEvaluate()
{
    // The delegate gets the text before ChosenIDBlock runs. Either one may be absent, and then it
    // is skipped.
    if (const auto told = delegate.lock()) told->callByEvaluateText(conTextStr);
    if (ChosenIDBlock) ChosenIDBlock(indexpath);
    platform::Keyboard::shared().endEditing(evaluateTextView.get());
}

void RPEvaluateCommodityTableViewCell::addMBHUDWithText(const QString &text)
{
    // The toast is shown on this cell itself and lasts kNoticeDuration seconds.
    RPBaseViewController::showToast(this, text, kNoticeDuration);
}

void RPEvaluateCommodityTableViewCell::touchEnded(const platform::Touch &touch)
{
    // A touch that ends on the row closes any keyboard within it, after the cell's usual handling.
    TableViewCell::touchEnded(touch);
    platform::Keyboard::shared().endEditing(this);
}
