/*
 * Builds the header above the add-on lines. It shows a red rounded badge with the offer title and,
 * to its right, "以下商品为" followed by the offer description. Both labels are made with empty frames
 * and placed afterwards by `changLabelwidthWithPlusTitle`, which sizes the badge from the title's
 * text width.
 */
#include "cart/RPShopCarSectionView.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"

#include "cart/CartViews.h"

RPShopCarSectionView::RPShopCarSectionView(const QRectF &frame, const QString &plueDescStr,
                                           const QString &plusTitle)
    : platform::View(frame),
      plueDescStr(plueDescStr),
      plusTitle(plusTitle.isEmpty() ? QStringLiteral("优惠") : plusTitle)
{
    setBackgroundColor(Qt::white);
    plusLabel = smallviews::label(QRectF(), this->plusTitle, 12, QColor(Qt::white));
    plusLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    plusLabel->setBackgroundColor(smallviews::red());
    plusLabel->setClipsToBounds(true);
    plusLabel->setCornerRadius(3);
    // The stored `plueDescStr` keeps an empty value, and only the shown text falls back to "优惠商品".
    // `plusTitle`, by contrast, is stored with its fallback.
    const QString description = plueDescStr.isEmpty() ? QStringLiteral("优惠商品") : plueDescStr;
    plueDescLable =
        smallviews::label(QRectF(), QStringLiteral("以下商品为 %1").arg(description), 13, smallviews::ink());
    changLabelwidthWithPlusTitle(this->plusTitle, *plusLabel, *plueDescLable);
    addSubview(plusLabel);
    addSubview(plueDescLable);
}

void RPShopCarSectionView::changLabelwidthWithPlusTitle(const QString &title, platform::Label &plusLabel,
                                                        platform::Label &plueDescLable)
{
    const double titleWidth = cardtext::width(title, 12);
    // The badge is 10 points wider than its text at 12-point size. For example, a text width of 24
    // gives a badge from x 40 to 74.
    plusLabel.setFrame(QRectF(40, height() - 25, titleWidth + 10, 20));
    const double descriptionLeft = plusLabel.right() + 10;
    // Continuing the example, the description starts at 84 and is W − 89 wide, so it ends 5 points
    // short of the view's width W.
    plueDescLable.setFrame(QRectF(descriptionLeft, plusLabel.top(), width() - (plusLabel.right() + 15), 20));
}
