/*
 * Lays out the address list's footer: a yellow, rounded button inset 15 points on each side, whose
 * tap pushes the new-address scene on the list controller held in superVC.
 */
#include "account/RPAddressListFootView.h"

#include "platform/ui/Button.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/AddressAddTableScene.h"

#include "account/RPAdressListViewController.h"

RPAddressListFootView::RPAddressListFootView(const QRectF &frame) : platform::View(frame)
{
    addButton = platform::makeView<platform::Button>(QRectF(15, 15, frame.width() - 30, 44));
    addButton->setBackgroundColor(smallviews::yellow());
    addButton->setCornerRadius(4);
    addButton->setTitle(QStringLiteral("新增收货地址"));
    addButton->setTitleColor(smallviews::ink());
    addButton->setImage(platform::Image::named(QStringLiteral("tianjia")));
    addButton->addAction([this](platform::Button &) { addAddressAction(); });
    addSubview(addButton);
}

void RPAddressListFootView::addAddressAction()
{
    // Nothing happens when superVC was never set or is already gone.
    if (const auto list = superVC.lock()) SceneOpener::push(*list, AddressAddTableScene{});
}
