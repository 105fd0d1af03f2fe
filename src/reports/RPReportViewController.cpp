/*
 * Drives the report tab's list. viewDidLoad builds the table, starts a reload and listens for the
 * tab being tapped again. ReportDayPaging decides which page to ask for, whether an answer still
 * counts, and how it merges into m_reportContents. The first load and the pull-down both use
 * reloadReports, while scrolling asks willDisplayCell whether to fetch the next page. An answer
 * the paging keeps stops the HUD and the pull-down spinner. cellForRow gives each row its
 * praise-sending, failure and write-back callbacks, so the praise request a cell makes goes
 * through a callback set here.
 */
#include "reports/RPReportViewController.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Storyboard.h"

#include "ui/base/RPBaseNavigationController.h"

#include "ui/shared/BarCartButton.h"
#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/ReportDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "reports/RPRepotListTableViewCell.h"
#include "reports/ReportsCalls.h"

using platform::IndexPath;
using platform::TableView;

namespace {

const QString kCell = QStringLiteral("cell");
// The page name the analytics begin and end calls use as a pair.
const QString kPageView = QStringLiteral("DailyReportView");
// The tab the server cart returns to.
constexpr qint64 kReportTab = 1;

}  // namespace

void RPReportViewController::registerScene()
{
    // The same class is registered both as a storyboard scene and as a tab root.
    platform::Storyboard::registerClass<RPReportViewController>(QStringLiteral("Report"),
                                                                QStringLiteral("RPReportViewController"));
    RPBaseNavigationController::registerTabRootScene(QStringLiteral("Report"),
                                                     QStringLiteral("RPReportViewController"));
}

void RPReportViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    createTableView();
    reloadReports();
    setUpCenterTitle(QStringLiteral("日报"));
    setUpRightBarItem();
    // The observer holds a weak pointer, so it does not keep the controller alive; once the
    // controller is gone the handler does nothing.
    const std::weak_ptr<RPReportViewController> weak = sharedAs<RPReportViewController>();
    platform::NotificationCenter::defaultCenter().addObserver(
        weak, QStringLiteral("reportTab"), [weak](const platform::Notification &notification) {
            if (const auto list = weak.lock()) list->reportTab(notification);
        });
}

void RPReportViewController::viewWillAppear(bool animated)
{
    // Each appearance begins this page view, and viewWillDisappear ends it under the same name.
    platform::AnalyticsReporter::shared().beginLogPageView(kPageView);
    RPBaseViewController::viewWillAppear(animated);
    // Reloading on each appearance shows praise changes that a report screen wrote into the shared
    // records.
    if (m_tableView) m_tableView->reloadData();
    // The cart count is refreshed each time the tab appears.
    m_btn->addShopCounts();
}

void RPReportViewController::viewWillDisappear(bool animated)
{
    RPBaseViewController::viewWillDisappear(animated);
    platform::AnalyticsReporter::shared().endLogPageView(kPageView);
}

void RPReportViewController::createTableView()
{
    const double w = platform::screen::width();
    // The table fills the screen between the navigation bar and the tab bar.
    const double h = platform::screen::height() - kNavHeight - kTabBarHeight;
    m_tableView = platform::makeView<TableView>(QRectF(0, kNavHeight, w, h), TableView::Style::Plain);
    // The controller is the table's data source and its delegate.
    m_tableView->setDataSource(sharedAs<RPReportViewController>());
    m_tableView->setDelegate(sharedAs<RPReportViewController>());
    m_tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->registerClass<RPRepotListTableViewCell>(kCell);
    const std::weak_ptr<RPReportViewController> weak = sharedAs<RPReportViewController>();
    // The refresh action holds the controller weakly, like the notification observer.
    m_tableView->setRefreshHeader(platform::RefreshHeader::withAction([weak] {
        if (const auto list = weak.lock()) list->reloadReports();
    }));
    view()->addSubview(m_tableView);
    // The HUD covers the table until endLoading hides it.
    m_hud = platform::ProgressHUD::show(m_tableView.get(), true);
}

// Requests ------------------------------------------------------------------------------------------

void RPReportViewController::requestReports()
{
    // When nextPage has nothing to ask for, nothing is sent.
    if (const auto request = m_paging.nextPage()) send(*request);
}

// Unlike requestReports, a reload always sends a request.
void RPReportViewController::reloadReports() { send(m_paging.reload()); }

void RPReportViewController::send(const ReportDayPaging::Request &request)
{
    ReportsCalls::reports(
        request.page, [list = sharedAs<RPReportViewController>(), request](const ResponseEnvelope &envelope) {
            list->reportsArrived(request, envelope);
        });
}

void RPReportViewController::reportsArrived(const ReportDayPaging::Request &request,
                                            const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // When the paging no longer counts the failed request, nothing changes, not even the
        // spinners.
        if (!m_paging.pageFailed(request)) return;
        endLoading();
        showRefusal(envelope.result().text());
        return;
    }
    const auto outcome = m_paging.pageArrived(request, envelope.result(), m_reportContents);
    // A dropped answer changes nothing and leaves the spinners running.
    if (outcome == ReportDayPaging::Outcome::Dropped) return;
    // An Ended outcome leaves the table as it is but still stops the spinners.
    if (outcome != ReportDayPaging::Outcome::Ended) m_tableView->reloadData();
    endLoading();
}

void RPReportViewController::endLoading()
{
    // hide is asked on every answer; the HUD object is kept.
    if (m_hud) m_hud->hide(true);
    if (const auto header = m_tableView->refreshHeader()) header->endRefreshing();
}

// Bar -----------------------------------------------------------------------------------------------

void RPReportViewController::setUpRightBarItem()
{
    // The hold time is not used by the button; the report tab has none of its own.
    m_btn = barcart::addCartButton(*this, -1);
}

// The cart opens with the report tab as the tab it returns to.
void RPReportViewController::rightBarItemPress(platform::Button *) { barcart::openCart(*this, kReportTab); }

void RPReportViewController::reportTab(const platform::Notification &notification)
{
    // Only the object "1" scrolls, and only once some day has arrived.
    if (notification.object.text() != QLatin1String("1") || m_reportContents.empty()) return;
    // When the first day is empty the top row is the first row of the second day. For days {[],
    // [a, b]} it scrolls to section 1, row 0; for {[]} the next check returns.
    const IndexPath top = m_reportContents.front().empty() ? IndexPath{1, 0} : IndexPath{0, 0};
    if (top.section >= int(m_reportContents.size()) || m_reportContents[size_t(top.section)].empty()) return;
    m_tableView->scrollToRow(top, TableView::ScrollPosition::Top, true);
}

// Table ---------------------------------------------------------------------------------------------

int RPReportViewController::numberOfSections(TableView &) { return int(m_reportContents.size()); }

int RPReportViewController::numberOfRows(TableView &, int section)
{
    return int(m_reportContents[size_t(section)].size());
}

std::shared_ptr<platform::TableViewCell> RPReportViewController::cellForRow(TableView &tableView,
                                                                            const IndexPath &indexPath)
{
    auto cell =
        std::dynamic_pointer_cast<RPRepotListTableViewCell>(tableView.dequeueReusableCell(kCell, indexPath));
    // The callbacks capture this record's shared pointer, so ChosenIDBlock writes the praise state
    // and count into the record the list keeps. A reused cell gets new callbacks on its next
    // filling.
    const auto record = m_reportContents[size_t(indexPath.section)][size_t(indexPath.row)];
    cell->initWithEntity(record);
    cell->ChosenIDBlock = [record](bool praised, const QString &count) {
        // Praise is stored as the text "1" or "0", with the count as text.
        record->isPraise = praised ? QStringLiteral("1") : QStringLiteral("0");
        record->praiseCount = count;
    };
    cell->sendPraise = [](const QString &dailyId, bool cancel, ReportsCalls::Done done) {
        ReportsCalls::praise(dailyId, cancel, std::move(done));
    };
    // The failure text is shown only while the controller is still alive.
    cell->fail = [weak = weak_from_this()](const QString &reason) {
        if (const auto list = std::static_pointer_cast<RPReportViewController>(weak.lock()))
            list->addMBHUDWithText(reason);
    };
    return cell;
}

double RPReportViewController::heightForRow(TableView &, const IndexPath &)
{
    // The same two-thirds height the list cell gives itself when it is built.
    return platform::screen::width() * 2 / 3;
}

void RPReportViewController::willDisplayCell(TableView &, platform::TableViewCell &, const IndexPath &)
{
    // The paging decides from each displayed row whether to ask for the next page.
    if (m_paging.rowWillDisplay()) requestReports();
}

void RPReportViewController::didSelectRow(TableView &, const IndexPath &indexPath)
{
    const auto record = m_reportContents[size_t(indexPath.section)][size_t(indexPath.row)];
    // Both report screens get the row's record, so a praise change made inside them lands in the
    // list.
    if (record->isProductReport()) {
        SceneOpener::push(*this, ReportProductScene{record->dailyId, record});
    } else {
        SceneOpener::push(*this, ReportDetailScene{record->dailyId, record});
    }
}
