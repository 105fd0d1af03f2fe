/*
 * Runs the awaiting-receipt list on top of OrderListViewController, which does the paging.
 * pageArrived turns each record into an RPWaitForPostModel in listArray, and the table callbacks
 * draw each one with an RPWaitForGoodsTableViewCell. Each cell's three callbacks lead to the order
 * detail, the parcel trace, or a confirmation prompt. Confirming calls OrdersCalls::confirmReceipt
 * and, on success, loads page one again, as every appearance also does.
 */
#include "orders/RPWaitConsigneeViewController.h"

#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/LogisticsTableScene.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"
#include "ui/shared/scenes/WaitConsigneeScene.h"

#include "orders/OrdersCalls.h"
#include "orders/RPWaitForGoodsTableViewCell.h"

using platform::Value;

namespace {

// Section headers take this near-zero height, so the 10-point footer is the only gap between
// orders.
constexpr double kAlmostNothing = 0.01;
constexpr double kGap = 10;

}  // namespace

void RPWaitConsigneeViewController::registerScene()
{
    SceneOpener::registerScreen<WaitConsigneeScene, RPWaitConsigneeViewController>();
}

void RPWaitConsigneeViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("待收货"));
    const auto list = makeTable(smallviews::backdrop());
    list->registerBuilder(QStringLiteral("cell"),
                          [] { return std::make_shared<RPWaitForGoodsTableViewCell>(); });
    // Only the first load is covered.
    coverWhileLoading(Qt::transparent);
}

void RPWaitConsigneeViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // The list is loaded from page one on every appearance, so returning from a detail or trace
    // screen shows fresh data.
    loadFirstPage();
}

void RPWaitConsigneeViewController::pageRefused(const ResponseEnvelope &envelope)
{
    showRefusalAndLeave(envelope.result().text());
}

void RPWaitConsigneeViewController::pageArrived(RecordPager::Outcome outcome, const Value &items)
{
    // Replace clears the list before appending. Other outcomes append, so a later page extends the
    // list after the rows already there.
    if (outcome == RecordPager::Outcome::Replace) listArray.clear();
    for (const Value &item : items.array()) listArray.push_back(RPWaitForPostModel::modelWithDic(item));
}

// Every section reports the whole list, whatever its index.
int RPWaitConsigneeViewController::numberOfRows(platform::TableView &, int) { return int(listArray.size()); }

double RPWaitConsigneeViewController::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPWaitForGoodsTableViewCell::kHeight;
}

double RPWaitConsigneeViewController::heightForHeader(platform::TableView &, int) { return kAlmostNothing; }

double RPWaitConsigneeViewController::heightForFooter(platform::TableView &, int) { return kGap; }

std::shared_ptr<platform::View> RPWaitConsigneeViewController::viewForFooter(platform::TableView &table, int)
{
    return smallviews::filled(QRectF(0, 0, table.width(), kGap), smallviews::backdrop());
}

std::shared_ptr<platform::TableViewCell> RPWaitConsigneeViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPWaitForGoodsTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    // Each callback captures the row by value. openDetail, openTrace and askToConfirm check it
    // against listArray again, because a reload can shorten the list before the tap.
    const size_t row = size_t(indexPath.row);
    cell->initWithEntity(listArray[row]);
    // The callbacks test the weak pointer before using the captured this, so a tap after the
    // controller is gone does nothing.
    const std::weak_ptr<platform::ViewController> weak = weak_from_this();
    cell->JumpTodetail = [weak, this, row] {
        if (!weak.expired()) openDetail(row);
    };
    cell->JumpToPostDetail = [weak, this, row] {
        if (!weak.expired()) openTrace(row);
    };
    cell->Sure = [weak, this, row] {
        if (!weak.expired()) askToConfirm(row);
    };
    return cell;
}

void RPWaitConsigneeViewController::openDetail(size_t row)
{
    // A row past the end of the list, for example after a shorter reload, is ignored.
    if (row >= listArray.size()) return;
    const RPWaitForPostModel &order = listArray[row];
    // The detail scene gets no preview value; the other fields come from the tapped order.
    SceneOpener::push(*this, MyIndentDetailsScene{order.addressId, order.orderId, order.orderSn,
                                                  /*preView=*/{}, order.payType});
}

void RPWaitConsigneeViewController::openTrace(size_t row)
{
    if (row < listArray.size()) SceneOpener::push(*this, LogisticsTableScene{listArray[row].orderId});
}

void RPWaitConsigneeViewController::askToConfirm(size_t row)
{
    if (row >= listArray.size()) return;
    // The order id and pay type are copied when the alert is shown. A reload while it is open
    // therefore doesn't change which order is confirmed.
    showConfirmWithCancel(
        QString(), QStringLiteral("是否确认收货"), QStringLiteral("取消"), QStringLiteral("确认"),
        [weak = weak_from_this(), this, orderId = listArray[row].orderId, payType = listArray[row].payType] {
            if (!weak.expired()) confirm(orderId, payType);
        });
}

void RPWaitConsigneeViewController::confirm(const QString &orderId, const QString &payType)
{
    OrdersCalls::confirmReceipt(
        orderId, payType,
        [self = sharedAs<RPWaitConsigneeViewController>()](const ResponseEnvelope &envelope) {
            if (!envelope.isSuccess()) {
                self->addMBHUDWithText(QStringLiteral("确认失败"));
                return;
            }
            self->addMBHUDWithText(QStringLiteral("确认成功"));
            self->loadFirstPage();
        });
}
