/*
 * Builds and fills one address row of the list. The constructor lays a white card over the grey
 * cell, inset from the row's top, and places the labels, pick mark and buttons on it.
 * initWithEntity fills the card from one record and keeps that record. The two buttons go back
 * through the weak superVC to the list screen, which makes the network calls.
 */
#include "account/RPAdressListTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/RPAddressListEntity.h"

#include "account/RPAdressListViewController.h"

using smallviews::label;

RPAdressListTableViewCell::RPAdressListTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(smallviews::pageGrey());
    // The card is kRowHeight - 10 tall, so 118 gives 108, starting at y 10; the 10-point grey
    // strip above it separates one row from the next.
    baseView = platform::View::make(QRectF(0, 10, w, RPAdressListViewController::kRowHeight - 10));
    baseView->setBackgroundColor(Qt::white);
    addSubview(baseView);

    receiveName = label(QRectF(15, 10, w / 2 - 15, 22), QString(), 16, smallviews::ink());
    // The telephone label stops 50 points short of the right edge, clear of the pick mark at w -
    // 35.
    receiveTel = label(QRectF(w / 2, 10, w / 2 - 50, 22), QString(), 16, smallviews::ink());
    addressDetailLbl = label(QRectF(15, 34, w - 60, 36), QString(), 13, smallviews::softInk());
    addressDetailLbl->setNumberOfLines(2);
    selectImage = platform::makeView<platform::ImageView>(QRectF(w - 35, 30, 20, 20),
                                                          platform::Image::named(QStringLiteral("选中")));
    // The divider has no member of its own; it is kept alive only by baseView once it is added
    // below.
    auto line = platform::View::make(QRectF(15, 73, w - 15, 1));
    line->setBackgroundColor(smallviews::backdrop());

    addressBtn = platform::makeView<platform::Button>(QRectF(15, 76, 160, 30));
    addressBtn->setTitleFont(platform::Font::system(14));
    addressBtn->setTitleColor(smallviews::ink());
    addressBtn->setContentHorizontalAlignment(platform::HorizontalAlignment::Left);
    // Taps call back into this cell, which forwards them to the list screen along with the record
    // last shown.
    addressBtn->addAction([this](platform::Button &) { setDefaultAdreeAction(); });
    deleteBtn = platform::makeView<platform::Button>(QRectF(w - 75, 76, 60, 30));
    deleteBtn->setTitle(QStringLiteral("删除"));
    deleteBtn->setTitleFont(platform::Font::system(14));
    deleteBtn->setTitleColor(smallviews::grey());
    deleteBtn->addAction([this](platform::Button &) { deleteAction(); });
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             receiveName, receiveTel, addressDetailLbl, selectImage, line, addressBtn, deleteBtn}) {
        baseView->addSubview(view);
    }
}

void RPAdressListTableViewCell::initWithEntity(const std::shared_ptr<RPAddressListEntity> &address)
{
    entity = address;
    receiveName->setText(address->userName);
    receiveTel->setText(address->tel);
    // The four parts are joined with no separator; for example, province "A" + city "B" + district
    // "C" + street "D" shows as "ABCD".
    addressDetailLbl->setText(address->province + address->city + address->district + address->addresss);
    // Only the exact value "1" counts as default; any other value, empty included, shows the offer
    // to make it the default.
    addressBtn->setTitle(address->isDefault == QLatin1String("1") ? QStringLiteral("默认地址")
                                                                  : QStringLiteral("设置为默认地址"));
    // The mark shows only when isSelect is exactly "1".
    selectImage->setHidden(address->isSelect != QLatin1String("1"));
}

void RPAdressListTableViewCell::deleteAction()
{
    // If the list screen has gone, the tap does nothing.
    if (const auto list = superVC.lock()) list->deleteAdressWithEntity(entity);
}

void RPAdressListTableViewCell::setDefaultAdreeAction()
{
    if (const auto list = superVC.lock()) list->setDefaultAddressWithEntity(entity);
}
