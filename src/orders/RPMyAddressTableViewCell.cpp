/*
 * Lays out a delivery-address row: the receiver in the left half, the phone right-aligned in the
 * right half, a half-point rule at y 32, and a wrapping block of address text below;
 * initWithIndentAddressEntity fills these from one address record.
 */
#include "orders/RPMyAddressTableViewCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "orders/records/RPIndentAddressEntity.h"

RPMyAddressTableViewCell::RPMyAddressTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    nameLabel = smallviews::label(QRectF(10, 6, w / 2 - 10, 20), QString(), 14, smallviews::ink());
    telLabel = smallviews::label(QRectF(w / 2, 6, w / 2 - 10, 20), QString(), 14, smallviews::ink(),
                                 platform::HorizontalAlignment::Right);
    addressTextView = smallviews::textBlock(QRectF(5, 38, w - 15, 80), 13, smallviews::softInk());
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             nameLabel, telLabel, smallviews::rule(QRectF(10, 32, w - 20, 0.5)), addressTextView}) {
        contentView()->addSubview(view);
    }
}

void RPMyAddressTableViewCell::initWithIndentAddressEntity(const RPIndentAddressEntity &address)
{
    nameLabel->setText(address.userName);
    telLabel->setText(address.mobilephone);
    // The parts are joined with no separator, in the order province, city, district, then the
    // street part.
    addressTextView->setText(address.province + address.city + address.district + address.addresss);
}
