/*
 * Builds one product row of the checkout list. The constructor lays out a rounded picture, a title
 * text view and three labels at fixed offsets scaled to the screen width. initWithEntity only sets
 * their contents from a PurchaseLine, so a reused cell can be filled again without adding views.
 */
#include "checkout/RPOrderProductTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/PurchaseLine.h"

#include "checkout/CheckoutViews.h"

// Only the passed frame's origin is kept: the width is always the screen width and the height
// kHeight.
RPOrderProductTableViewCell::RPOrderProductTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight)))
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    Pic = platform::makeView<platform::ImageView>(QRectF(10, 10, 80, 80));
    Pic->setBackgroundColor(smallviews::red());
    Pic->setCornerRadius(3);
    Pic->setClipsToBounds(true);
    tilte = platform::makeView<platform::TextView>(QRectF(95, 5, w - 120, 40));
    tilte->setFont(platform::Font::system(13));
    tilte->setTextColor(smallviews::ink());
    tilte->setBackgroundColor(Qt::transparent);
    tilte->setUserInteractionEnabled(false);
    detail = smallviews::label(QRectF(100, 50, w - 120, 10), QString(), 11, smallviews::grey());
    money = smallviews::label(QRectF(100, 75, w - 120, 10), QString(), 13, smallviews::red());
    countlabel = smallviews::label(QRectF(w - 30, 75, 20, 10), QString(), 11, smallviews::grey());
    for (const std::shared_ptr<platform::View> &part :
         std::initializer_list<std::shared_ptr<platform::View>>{Pic, tilte, detail, money, countlabel})
        contentView()->addSubview(part);
}

void RPOrderProductTableViewCell::initWithEntity(const PurchaseLine &line)
{
    Pic->setImageWithURL(QUrl(line.imageUrl));
    tilte->setText(line.title);
    detail->setText(line.skuDesc);
    // A line without a price shows the yuan text of a default Money after "￥ ".
    money->setText(QStringLiteral("￥ ") + line.price.value_or(platform::Money()).yuan());
    // A count of 3 shows "x3".
    countlabel->setText(QStringLiteral("x%1").arg(line.count));
}
