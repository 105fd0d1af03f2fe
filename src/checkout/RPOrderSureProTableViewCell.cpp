/*
 * Builds a name and value row: the name on the left, the value right-aligned in a fixed 160-wide
 * column, and a divider. initWithEntity restores the plain ink look and remembers the value in
 * priceStr. changeColor is called after it to turn both labels red and show the value with a
 * leading "-".
 */
#include "checkout/RPOrderSureProTableViewCell.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "checkout/CheckoutViews.h"

namespace {
constexpr double kInset = 10;
constexpr double kValueWidth = 160;
}  // namespace

RPOrderSureProTableViewCell::RPOrderSureProTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight)))
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    proNameLbl = smallviews::label(QRectF(kInset, 0, w - kValueWidth - kInset, kHeight), QString(), 14,
                                   smallviews::ink());
    // With a width of 375 the value column starts at x 205 and ends at 365, leaving kInset on the
    // right.
    proValueLbl = smallviews::label(QRectF(w - kValueWidth - kInset, 0, kValueWidth, kHeight), QString(), 14,
                                    smallviews::ink(), platform::HorizontalAlignment::Right);
    separetedView = smallviews::filled(QRectF(kInset, kHeight - 1, w, 1), smallviews::lineGrey());
    contentView()->addSubview(proNameLbl);
    contentView()->addSubview(proValueLbl);
    contentView()->addSubview(separetedView);
}

void RPOrderSureProTableViewCell::initWithEntity(const RPProductDetailSkuEntity &entity,
                                                 bool fullWidthSeparator)
{
    // The colours are reset because a reused cell may still be red from changeColor.
    for (platform::Label *label : {proNameLbl.get(), proValueLbl.get()})
        label->setTextColor(smallviews::ink());
    proNameLbl->setText(entity.proName);
    proValueLbl->setText(entity.selectdValueName);
    // The raw value is kept so changeColor always builds "-" plus it; calling changeColor twice
    // still shows a single minus.
    priceStr = entity.selectdValueName;
    // The divider starts at 0 for the price rows and at kInset otherwise.
    separetedView->setLeft(fullWidthSeparator ? 0 : kInset);
}

void RPOrderSureProTableViewCell::changeColor()
{
    for (platform::Label *label : {proNameLbl.get(), proValueLbl.get()})
        label->setTextColor(smallviews::red());
    proValueLbl->setText(QStringLiteral("-") + priceStr);
}
