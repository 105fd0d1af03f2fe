/*
 * Shows every order of the shopper as a paged table fed by OrderListViewController. pageArrived
 * fills dataArr, and showEntries swaps between the table and the empty prompt. Each appearance and
 * each pull-down reload page 1. A tapped row opens the order's detail. The state button of a
 * shipped order asks the server for its trace and offers receipt or the parcel's trace. For a
 * received order, it opens the review screen. Closures hold the controller weakly and check it
 * before use. The server callbacks keep it alive through a shared pointer until the answer
 * arrives.
 */
#include "orders/RPMyIndentTableViewController.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseTabBarC.h"
#include "ui/base/RPHUDView.h"
#include "ui/base/RPPromptView.h"
#include "ui/base/RPTabBarV.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/AdressListScene.h"
#include "ui/shared/scenes/LogisticsTableScene.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"

#include "orders/OrdersCalls.h"
#include "orders/RPMyIndentTableViewCell.h"
#include "orders/RPShopAssessViewController.h"

using platform::Value;

namespace {

// The personal centre's tab.
constexpr int kPersonCentreTab = 2;

// Reports one named analytics event.
void event(const char *name) { platform::AnalyticsReporter::shared().event(QLatin1String(name)); }

}  // namespace

void RPMyIndentTableViewController::registerScene()
{
    SceneOpener::registerScreen<MyIndentTableScene, RPMyIndentTableViewController>();
}

void RPMyIndentTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    event("Order_Management");
    view()->setBackgroundColor(smallviews::pageGrey());
    setUpRightTitle(QStringLiteral("收货地址"));
    setUpCenterTitle(QStringLiteral("我的订单"));
    const auto list = makeTable(smallviews::pageGrey());
    list->setHidden(false);
    list->registerBuilder(QStringLiteral("cell"), [] { return std::make_shared<RPMyIndentTableViewCell>(); });
    // The closure captures a raw this, so the weak check is what keeps a pull-down after the
    // controller is gone from touching it.
    list->setRefreshHeader(platform::RefreshHeader::withAction([weak = weak_from_this(), this] {
        if (!weak.expired()) down();
    }));
    // The prompt takes the table's frame, so it fills the same area when it stands in for an empty
    // list.
    promptView = platform::makeView<RPPromptView>(list->frame(), QStringLiteral("空空如也~"));
    promptView->setBackgroundColor(smallviews::pageGrey());
    promptView->setHidden(true);
    view()->addSubview(promptView);
}

void RPMyIndentTableViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // Page 1 is loaded on every appearance, so states changed on the detail or review screens show
    // on return.
    coverWhileLoading(Qt::transparent);
    loadFirstPage();
}

void RPMyIndentTableViewController::down()
{
    if (hudView) hudView->setHidden(false);
    loadFirstPage();
    // The header is ended right after page 1 is asked for, without waiting for the reply.
    table()->refreshHeader()->endRefreshing();
}

void RPMyIndentTableViewController::pageArrived(RecordPager::Outcome outcome, const Value &items)
{
    std::vector<RPMyIndentEntity> page;
    for (const Value &item : items.array()) page.push_back(RPMyIndentEntity::myIndentEntityWithDic(item));
    // The page is parsed in full before dataArr changes. Any other outcome leaves dataArr as it
    // was.
    if (outcome == RecordPager::Outcome::Replace) dataArr = std::move(page);
    if (outcome == RecordPager::Outcome::Append) dataArr.insert(dataArr.end(), page.begin(), page.end());
}

void RPMyIndentTableViewController::updateFooter(qint64 count)
{
    if (!dataArr.empty()) OrderListViewController::updateFooter(count);
}

void RPMyIndentTableViewController::showEntries()
{
    // Exactly one of the table and the prompt is visible.
    table()->setHidden(dataArr.empty());
    promptView->setHidden(!dataArr.empty());
}

void RPMyIndentTableViewController::leftBarItemPress(platform::Button *)
{
    // Back to the personal centre, whichever tab the list was opened on.
    platform::NavigationController *navigation = navigationController();
    // navigationController() is read before the tab switch, so the pop acts on the stack this list
    // sits on. Without an RPBaseTabBarC, only the pop happens. The custom tab bar is synced by
    // hand to match the selected index.
    if (auto *frame = dynamic_cast<RPBaseTabBarC *>(tabBarController())) {
        frame->setSelectedIndex(kPersonCentreTab);
        if (frame->tabbarView) frame->tabbarView->setCustomTabBarWithIndex(kPersonCentreTab);
    }
    if (navigation) navigation->popToRootViewController(true);
}

void RPMyIndentTableViewController::rightBarItemPress(platform::Button *)
{
    SceneOpener::push(*this, AdressListScene{});
}

// Every section reports all orders, so the table is meant to have one section.
int RPMyIndentTableViewController::numberOfRows(platform::TableView &, int) { return int(dataArr.size()); }

double RPMyIndentTableViewController::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPMyIndentTableViewCell::kHeight;
}

std::shared_ptr<platform::TableViewCell> RPMyIndentTableViewController::cellForRow(
    platform::TableView &list, const platform::IndexPath &indexPath)
{
    // The static cast relies on the builder registered under "cell" in viewDidLoad.
    const auto cell = std::static_pointer_cast<RPMyIndentTableViewCell>(
        list.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    cell->initWithMyIndenModel(dataArr[size_t(indexPath.row)]);
    cell->indexpath = indexPath.row;
    // The block is bound again on each reuse, so a tap reports this row and not the one the cell
    // showed earlier.
    cell->ChosenIDBlock = [weak = weak_from_this(), this](qint64 tapped) {
        if (!weak.expired()) stateTapped(tapped);
    };
    return cell;
}

void RPMyIndentTableViewController::didSelectRow(platform::TableView &list,
                                                 const platform::IndexPath &indexPath)
{
    list.deselectRow(indexPath, true);
    model = dataArr[size_t(indexPath.row)];
    // An empty preView makes the detail's back button go one screen back to this list.
    SceneOpener::push(*this,
                      MyIndentDetailsScene{model.addressId, model.orderId, model.orderSn, /*preView=*/{},
                                           /*payTypeStr=*/{}, model.isBackapp != 0});
}

void RPMyIndentTableViewController::stateTapped(qint64 tapped)
{
    // The row index may be stale after a reload shrank dataArr. Out-of-range taps are dropped.
    if (tapped < 0 || tapped >= qint64(dataArr.size())) return;
    row = tapped;
    model = dataArr[size_t(tapped)];
    // Only shipped and received orders react. The button of any other state does nothing.
    if (model.orderType == RPMyIndentEntity::AwaitingReceipt) {
        event("For_the_goods");
        orderId = model.orderId;
        askReceiptOrTrace();
    } else if (model.orderType == RPMyIndentEntity::AwaitingReview) {
        event("To_evaluate");
        if (platform::NavigationController *navigation = navigationController())
            navigation->pushViewController(
                std::make_shared<RPShopAssessViewController>(model.orderId, model.addressId), true);
    }
}

void RPMyIndentTableViewController::askReceiptOrTrace()
{
    // The trace is asked for only to tell the shopper when there is none yet.
    OrdersCalls::traceWithTokenOnly(
        orderId, [self = sharedAs<RPMyIndentTableViewController>()](const ResponseEnvelope &envelope) {
            // The trace call and the sheet run at once. The trace's answer only adds a message
            // when there is no parcel yet.
            if (OrdersCalls::hasNoParcel(envelope)) self->addMBHUDWithText(envelope.result().text());
        });
    auto sheet = std::make_shared<platform::ActionSheet>(
        QString(), QStringLiteral("关闭"), QString(),
        QStringList{QStringLiteral("收货"), QStringLiteral("查看物流信息")},
        [weak = weak_from_this(), this](int index) {
            if (weak.expired()) return;
            // Only the two listed choices act. Any other index, such as closing the sheet, does
            // nothing.
            if (index == 0) {
                event("For_the_goods_Have_the_goods");
                confirmReceipt();
            } else if (index == 1) {
                event("For_the_goods_Check_the_logistics");
                SceneOpener::push(*this, LogisticsTableScene{orderId});
            }
        });
    sheet->showInView(view().get());
}

void RPMyIndentTableViewController::confirmReceipt()
{
    // model and orderId belong to the last row whose state button was tapped.
    OrdersCalls::confirmReceipt(
        orderId, model.payType,
        [self = sharedAs<RPMyIndentTableViewController>()](const ResponseEnvelope &envelope) {
            if (!envelope.isSuccess()) {
                self->addMBHUDWithText(QStringLiteral("确认失败"));
                return;
            }
            self->addMBHUDWithText(QStringLiteral("确认成功"));
            if (self->hudView) self->hudView->setHidden(true);
            // After a confirmed receipt, page 1 is reloaded so the row shows its new state. A
            // failure only shows its message.
            self->loadFirstPage();
        });
}
