/*
 * Runs the address-list screen: loading, deleting, making an address the default, and picking one.
 * Every network call goes through send, which shows the progress overlay and hides it when the
 * answer arrives. On failure send shows the refusal text; otherwise it runs the done step on the
 * screen. Deleting and making an address the default both end by requesting the list again, so the
 * table is rebuilt from the server's answer. A pick rewrites each record's isSelect flag, hands
 * the picked record to the receiver, and pops the screen.
 */
#include "account/RPAdressListViewController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RPAddressListEntity.h"
#include "ui/shared/records/RecordList.h"

#include "account/AccountCalls.h"
#include "account/RPAddressListFootView.h"
#include "account/RPAdressListTableViewCell.h"

using platform::Value;

void RPAdressListViewController::registerScene()
{
    // Lets the scene opener create this screen for an AdressListScene.
    SceneOpener::registerScreen<AdressListScene, RPAdressListViewController>();
}

void RPAdressListViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("地址选择列表"));
    view()->setBackgroundColor(smallviews::pageGrey());
    const double w = platform::screen::width();
    tableView = platform::makeView<platform::TableView>(
        QRectF(0, kNavHeight, w, platform::screen::height() - kNavHeight));
    tableView->setBackgroundColor(smallviews::pageGrey());
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->registerBuilder(QStringLiteral("cell"),
                               [] { return std::make_shared<RPAdressListTableViewCell>(); });
    const auto footer =
        platform::makeView<RPAddressListFootView>(QRectF(0, 0, w, RPAddressListFootView::kHeight));
    // The footer gets only a weak link back to the screen.
    footer->superVC = sharedAs<RPAdressListViewController>();
    tableView->setTableFooterView(footer);
    // The screen is both data source and delegate of its table; sharedAs relies on the screen
    // already being shared.
    const auto self = sharedAs<RPAdressListViewController>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    view()->addSubview(tableView);
}

void RPAdressListViewController::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    // Every appearance fetches again, including a return from the new-address form.
    requestAddressList();
}

void RPAdressListViewController::send(
    const std::function<void(AccountCalls::Done)> &call,
    std::function<void(RPAdressListViewController &, const ResponseEnvelope &)> done)
{
    const auto overlay = showProgress();
    // The callback holds the screen by a shared pointer, so it stays alive until the answer
    // arrives even if it has been popped meanwhile.
    call([self = sharedAs<RPAdressListViewController>(), overlay, done](const ResponseEnvelope &envelope) {
        // No overlay may have been shown, so it is hidden only when present.
        if (overlay) overlay->hide(true);
        if (!envelope.isSuccess()) {
            showRefusal(envelope.result().text());
            return;
        }
        done(*self, envelope);
    });
}

void RPAdressListViewController::requestAddressList()
{
    send(&PurchaseCalls::addressList, [](RPAdressListViewController &list, const ResponseEnvelope &envelope) {
        list.listArrived(envelope);
    });
}

void RPAdressListViewController::listArrived(const ResponseEnvelope &envelope)
{
    // The whole list is replaced, not merged.
    addressContents = recordsWithArray<RPAddressListEntity>(envelope.result());
    tableView->reloadData();
}

void RPAdressListViewController::deleteAdressWithEntity(const std::shared_ptr<RPAddressListEntity> &entity)
{
    // The id is copied into the call, so the record itself need not outlive the request.
    const QString id = entity->addressId;
    send([id](AccountCalls::Done done) { AccountCalls::deleteAddress(id, std::move(done)); },
         [addressId = entity->addressId](RPAdressListViewController &list, const ResponseEnvelope &) {
             // A receiver holding the address must not order to it any more.
             if (const auto receiver = list.receiver()) receiver->addressDeleted(addressId);
             // The list is reloaded from the server instead of removing the row locally.
             list.requestAddressList();
         });
}

void RPAdressListViewController::setDefaultAddressWithEntity(
    const std::shared_ptr<RPAddressListEntity> &entity)
{
    const QString id = entity->addressId;
    send([id](AccountCalls::Done done) { AccountCalls::makeDefaultAddress(id, std::move(done)); },
         [](RPAdressListViewController &list, const ResponseEnvelope &) {
             list.requestAddressList();
             // Clears the receiver's request flag, which a pick sets to true.
             if (const auto receiver = list.receiver()) receiver->setIsRequset(false);
         });
}

int RPAdressListViewController::numberOfRows(platform::TableView &, int)
{
    return int(addressContents.size());
}

std::shared_ptr<platform::TableViewCell> RPAdressListViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPAdressListTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    // Cells are reused, so the back link and record are set on every dequeue before filling.
    cell->superVC = sharedAs<RPAdressListViewController>();
    // The row must be within addressContents; rows come from numberOfRows, which uses its size.
    cell->initWithEntity(addressContents[size_t(indexPath.row)]);
    return cell;
}

void RPAdressListViewController::didSelectRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    const auto picked = addressContents[size_t(indexPath.row)];
    const auto taker = receiver();
    // Matching is by addressId. Example: with three records and a tap on row 1, that record
    // becomes "1" and the other two "0". Records sharing that id are all marked and each is handed
    // to the receiver, so the last one wins.
    for (const auto &entity : addressContents) {
        const bool isPicked = entity->addressId == picked->addressId;
        entity->isSelect = isPicked ? QStringLiteral("1") : QStringLiteral("0");
        if (isPicked && taker) taker->setEntity(entity);
    }
    if (taker) {
        taker->reloadAddressTable();
        taker->setIsRequset(true);
    }
    // The screen pops whether or not a receiver is present.
    if (navigationController()) navigationController()->popViewController(true);
    // Reloads so the new mark shows if the screen is shown again.
    tableView->reloadData();
}

void RPAdressListViewController::leftBarItemPress(platform::Button *sender)
{
    // On back, the receiver reloads its address table even though nothing was picked.
    if (const auto taker = receiver()) taker->reloadAddressTable();
    RPBaseViewController::leftBarItemPress(sender);
}
