/*
 * Builds the address row with both of its forms stacked in the same place: the receiver icon with
 * the name and address labels, and the add icon with the "添加地址" label. A one-point divider runs
 * along the bottom. initWithEntity sets the hidden flag on all five views on every call. Only one
 * form is ever visible, even in a reused cell.
 */
#include "checkout/RPOrderSureAddressTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/RPAddressListEntity.h"

#include "checkout/CheckoutViews.h"

RPOrderSureAddressTableViewCell::RPOrderSureAddressTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight)))
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    addImageView = platform::makeView<platform::ImageView>(
        QRectF(10, 26, 20, 20), platform::Image::named(QStringLiteral("shouhuo.png")));
    userNameLbl = smallviews::label(QRectF(40, 12, w - 50, 20), QString(), 14, smallviews::ink());
    addressLbl = smallviews::label(QRectF(40, 38, w - 50, 20), QString(), 13, smallviews::grey());
    addImageViewNormal = platform::makeView<platform::ImageView>(
        QRectF(10, 26, 20, 20), platform::Image::named(QStringLiteral("tianjia.png")));
    addLbl = smallviews::label(QRectF(50, 26, 100, 20), QStringLiteral("添加地址"), 14, smallviews::ink());
    for (const std::shared_ptr<platform::View> &part : std::initializer_list<std::shared_ptr<platform::View>>{
             addImageView, userNameLbl, addressLbl, addImageViewNormal, addLbl,
             smallviews::filled(QRectF(10, kHeight - 1, w, 1), smallviews::lineGrey())})
        contentView()->addSubview(part);
}

void RPOrderSureAddressTableViewCell::initWithEntity(const std::shared_ptr<RPAddressListEntity> &entity)
{
    // A null entity shows the add prompt; any entity shows the address form.
    const bool shown = entity != nullptr;
    for (platform::View *part :
         std::initializer_list<platform::View *>{addImageView.get(), userNameLbl.get(), addressLbl.get()})
        part->setHidden(!shown);
    addImageViewNormal->setHidden(shown);
    addLbl->setHidden(shown);
    // The prompt needs no text, so the labels keep whatever they held before.
    if (!shown) return;
    // userName "A" and tel "123" give "收货人:A  123", with two spaces between them.
    userNameLbl->setText(QStringLiteral("收货人:%1  %2").arg(entity->userName, entity->tel));
    // The four parts are joined with no separator.
    addressLbl->setText(entity->province + entity->city + entity->district + entity->addresss);
}
