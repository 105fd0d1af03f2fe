#include "orders/RPMyAddressTableViewCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/shared/OrderRowLook.h"

#include "orders/RPIndentAddressEntity.h"

RPMyAddressTableViewCell::RPMyAddressTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    nameLabel = orderlook::label(QRectF(10, 6, w / 2 - 10, 20), 14, "#333333");
    telLabel = orderlook::label(QRectF(w / 2, 6, w / 2 - 10, 20), 14, "#333333",
                                platform::HorizontalAlignment::Right);
    addressTextView = orderlook::textBlock(QRectF(5, 38, w - 15, 80), 13, "#555555");
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             nameLabel, telLabel, orderlook::rule(QRectF(10, 32, w - 20, 0.5)), addressTextView}) {
        contentView()->addSubview(view);
    }
}

void RPMyAddressTableViewCell::initWithIndentAddressEntity(const RPIndentAddressEntity &address)
{
    nameLabel->setText(address.userName);
    telLabel->setText(address.mobilephone);
    addressTextView->setText(address.province + address.city + address.district + address.addresss);
}
