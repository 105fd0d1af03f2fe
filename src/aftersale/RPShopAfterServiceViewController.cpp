/*
 * Shows the shopper's after-sale cases as a paged list, reloaded from page 1 each time the screen
 * appears and extended by the table's pull-up footer. m_pager decides which page each request asks
 * for and whether a reply still counts. send shows a progress overlay and fetches the page, and
 * pageArrived merges the records, sets the footer state and swaps between the table and an empty
 * view. Tapping a row opens the finished-case screen or the in-progress detail screen for that
 * case.
 */
#include "aftersale/RPShopAfterServiceViewController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPEmptyImageView.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RecordList.h"
#include "ui/shared/scenes/ShopAfterServiceScene.h"

#include "aftersale/AfterSaleCalls.h"
#include "aftersale/AfterSaleHelp.h"
#include "aftersale/RPAfterSaleCompleteViewController.h"
#include "aftersale/RPAfterSaleDetailViewController.h"
#include "aftersale/RPAfterSaleTableViewCell.h"
#include "aftersale/records/RPAfterSaleListModel.h"

using platform::Value;

void RPShopAfterServiceViewController::registerScene()
{
    SceneOpener::registerScreen<ShopAfterServiceScene, RPShopAfterServiceViewController>();
}

void RPShopAfterServiceViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("售后"));
    const double w = platform::screen::width();
    tableView = platform::makeView<platform::TableView>(
        QRectF(0, kNavHeight, w, platform::screen::height() - kNavHeight),
        platform::TableView::Style::Grouped);
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->setRefreshFooter(platform::RefreshFooter::withAction([weak = weak_from_this(), this] {
        // The footer's action checks that the screen still exists before asking for a page.
        if (!weak.expired()) requestPage();
    }));
    tableView->registerClass<RPAfterSaleTableViewCell>(QStringLiteral("cell"));
    const auto self = sharedAs<RPShopAfterServiceViewController>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    view()->addSubview(tableView);
    aftersalehelp::addHelpButton(*this);
}

void RPShopAfterServiceViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // Every appearance fetches page 1 again, so the list is rebuilt on each return from a case.
    send(m_pager.reload());
}

void RPShopAfterServiceViewController::requestPage()
{
    // When nextPage yields nothing, no request goes out.
    if (const auto request = m_pager.nextPage()) send(*request);
}

void RPShopAfterServiceViewController::send(const RecordPager::Request &request)
{
    num = request.page;
    // hud keeps only the latest overlay; each reply hides the one captured with its own request.
    hud = showProgress();
    AfterSaleCalls::casePage(request.page, kPageSize,
                             [self = sharedAs<RPShopAfterServiceViewController>(), overlay = hud,
                              request](const ResponseEnvelope &envelope) {
                                 if (overlay) overlay->hide(true);
                                 self->pageArrived(request, envelope);
                             });
}

void RPShopAfterServiceViewController::pageArrived(const RecordPager::Request &request,
                                                   const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // A failed page leaves the list as it is; only when pageFailed returns true is
        // showRefusalAndLeave called with the reply's text.
        if (m_pager.pageFailed(request)) showRefusalAndLeave(envelope.result().text());
        return;
    }
    const auto cases = recordsWithArray<RPAfterSaleListModel>(envelope.result());
    // A reply the pager marks Dropped changes nothing; otherwise page 1 replaces the list and
    // later pages append to it.
    if (m_pager.pageArrived(request, qint64(cases.size())) == RecordPager::Outcome::Dropped) return;
    if (request.page == 1) productArray.clear();
    productArray.insert(productArray.end(), cases.begin(), cases.end());
    // A page shorter than kPageSize is taken as the last, and the footer stops offering more.
    if (qint64(cases.size()) < kPageSize) {
        tableView->refreshFooter()->endRefreshingWithNoMoreData();
    } else {
        tableView->refreshFooter()->endRefreshing();
    }
    showListOrEmpty();
    tableView->reloadData();
}

void RPShopAfterServiceViewController::showListOrEmpty()
{
    // Any old empty view is removed first, so repeated reloads never stack them; the table hides
    // while the list is empty.
    if (emptyView) emptyView->removeFromSuperview();
    emptyView.reset();
    const bool empty = productArray.empty();
    if (empty) emptyView = RPEmptyImageView::showInfo(*view());
    tableView->setHidden(empty);
}

double RPShopAfterServiceViewController::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPAfterSaleTableViewCell::kHeight;
}

std::shared_ptr<platform::View> RPShopAfterServiceViewController::viewForFooter(platform::TableView &, int)
{
    return smallviews::filled(QRectF(0, 0, platform::screen::width(), 10), smallviews::backdrop());
}

std::shared_ptr<platform::TableViewCell> RPShopAfterServiceViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPAfterSaleTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    const std::shared_ptr<RPAfterSaleListModel> shown = productArray[size_t(indexPath.row)];
    cell->initWithModel(*shown);
    // The closure keeps the record the cell showed, so a tap opens that case even if productArray
    // changes later.
    cell->thisCell = [weak = weak_from_this(), this, shown] {
        if (!weak.expired()) pushToDeail(shown->applyId, shown->orderId, shown->finished());
    };
    return cell;
}

void RPShopAfterServiceViewController::pushToDeail(const Value &applyId, const Value &orderId, bool finished)
{
    std::shared_ptr<AfterSaleCaseScreen> opened;
    // Finished cases open the completion screen, others the detail screen; both get the case's
    // applyId as payUserId and its orderId.
    if (finished) {
        opened = std::make_shared<RPAfterSaleCompleteViewController>();
    } else {
        opened = std::make_shared<RPAfterSaleDetailViewController>();
    }
    opened->payUserId = applyId;
    opened->orderId = orderId;
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(opened, true);
}
