#include "checkout/RPOrderSureProTableViewCell.h"

#include "platform/ui/Label.h"

#include "ui/shared/RPProductDetailSkuEntity.h"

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
    proNameLbl =
        checkoutviews::label(QRectF(kInset, 0, w - kValueWidth - kInset, kHeight), QString(), 14, "#333333");
    proValueLbl = checkoutviews::label(QRectF(w - kValueWidth - kInset, 0, kValueWidth, kHeight), QString(),
                                       14, "#333333", platform::HorizontalAlignment::Right);
    separetedView = checkoutviews::filled(QRectF(kInset, kHeight - 1, w, 1), "#dddddd");
    contentView()->addSubview(proNameLbl);
    contentView()->addSubview(proValueLbl);
    contentView()->addSubview(separetedView);
}

void RPOrderSureProTableViewCell::initWithEntity(const RPProductDetailSkuEntity &entity,
                                                 bool fullWidthSeparator)
{
    for (platform::Label *label : {proNameLbl.get(), proValueLbl.get()})
        label->setTextColor(checkoutviews::colour("#333333"));
    proNameLbl->setText(entity.proName);
    proValueLbl->setText(entity.selectdValueName);
    priceStr = entity.selectdValueName;
    separetedView->setLeft(fullWidthSeparator ? 0 : kInset);
}

void RPOrderSureProTableViewCell::changeColor()
{
    for (platform::Label *label : {proNameLbl.get(), proValueLbl.get()})
        label->setTextColor(checkoutviews::colour("#f84e4e"));
    proValueLbl->setText(QStringLiteral("-") + priceStr);
}
