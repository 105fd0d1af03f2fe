/*
 * Lists the shopper's messages page by page. viewDidLoad builds a hidden table and a hidden empty
 * prompt. Each appearance and each pull-down asks RecordPager for page 1, and pull-up asks it for
 * the next page. Every request shows a progress overlay that is hidden when the reply comes.
 * pageArrived parses the reply into entities, hands them to PagedRecords and decides whether the
 * table or the prompt shows. Rows read messages.records() by index, and a tap pushes a scene
 * chosen by the message's type.
 */
#include "account/RPMyMessageTableViewController.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPPromptView.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/CommentScene.h"
#include "ui/shared/scenes/HtmlScene.h"
#include "ui/shared/scenes/LogisticsTableScene.h"
#include "ui/shared/scenes/MyMessageTableScene.h"

#include "account/AccountCalls.h"
#include "account/RPMyMessageTableViewCell.h"
#include "account/records/RPMyMessaageEntity.h"

using platform::Value;

void RPMyMessageTableViewController::registerScene()
{
    // Lets SceneOpener build this controller whenever a MyMessageTableScene is opened.
    SceneOpener::registerScreen<MyMessageTableScene, RPMyMessageTableViewController>();
}

void RPMyMessageTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    platform::AnalyticsReporter::shared().event(QStringLiteral("Message"));
    view()->setBackgroundColor(smallviews::pageGrey());
    setUpCenterTitle(QStringLiteral("我的消息"));
    // The table and the prompt share the area below the navigation bar. Both stay hidden until the
    // first reply decides which one shows.
    const QRectF below(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight);
    tableView = platform::makeView<platform::TableView>(below);
    tableView->setHidden(true);
    tableView->setShowsVerticalScrollIndicator(false);
    auto footer = platform::View::make();
    footer->setBackgroundColor(smallviews::pageGrey());
    tableView->setTableFooterView(footer);
    tableView->registerBuilder(QStringLiteral("cell"),
                               [] { return std::make_shared<RPMyMessageTableViewCell>(); });
    // The controller itself answers the table's data-source and delegate calls.
    const auto self = sharedAs<RPMyMessageTableViewController>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    view()->addSubview(tableView);
    promptView = platform::makeView<RPPromptView>(below, QStringLiteral("空空如也~"));
    promptView->setBackgroundColor(smallviews::pageGrey());
    promptView->setHidden(true);
    view()->addSubview(promptView);
}

void RPMyMessageTableViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // Because this runs on every appearance, coming back from a pushed scene loads the list again
    // from page 1.
    getMyMessgaeNetWork(messages.pager.reload());
}

void RPMyMessageTableViewController::getMyMessgaeNetWork(const RecordPager::Request &request)
{
    // The overlay may be null, hence the check in the reply. The reply holds a shared pointer to
    // the controller, which keeps it alive until the answer comes, and it carries the request so
    // the pager can match the reply to it.
    const auto overlay = showProgress();
    AccountCalls::fetchNotices(request.page, RecordPager::kPageSize,
                               [self = sharedAs<RPMyMessageTableViewController>(), overlay,
                                request](const ResponseEnvelope &envelope) {
                                   if (overlay) overlay->hide(true);
                                   self->pageArrived(request, envelope);
                               });
}

void RPMyMessageTableViewController::pageArrived(const RecordPager::Request &request,
                                                 const ResponseEnvelope &envelope)
{
    // On failure the rows stay as they were; the pager is told about the failed request, and the
    // server's text is shown.
    if (!envelope.isSuccess()) {
        messages.pager.pageFailed(request);
        showRefusal(envelope.result().text());
        return;
    }
    PagedRecords<RPMyMessaageEntity>::Records page;
    for (const Value &item : envelope.result().array())
        page.push_back(RPMyMessaageEntity::rpMyMessaageEntityWith(item));
    const qint64 count = qint64(page.size());
    // A Dropped outcome leaves the screen untouched. End marks the footer as having no more data.
    const RecordPager::Outcome outcome = messages.pageArrived(request, std::move(page));
    if (outcome == RecordPager::Outcome::Dropped) return;
    if (outcome == RecordPager::Outcome::End && tableView->refreshFooter())
        tableView->refreshFooter()->endRefreshingWithNoMoreData();
    // The table and the prompt always show opposite each other: the prompt only when no record is
    // held.
    const bool empty = messages.records().empty();
    tableView->setHidden(empty);
    promptView->setHidden(!empty);
    if (!empty) {
        // addDownRefresh returns early once a header exists, so calling it on every page is
        // harmless.
        addDownRefresh();
        // Only a full page can have another after it.
        if (count >= RecordPager::kPageSize && !tableView->refreshFooter()) addUpRefresh();
    }
    tableView->reloadData();
}

void RPMyMessageTableViewController::addDownRefresh()
{
    if (tableView->refreshHeader()) return;
    // The handler captures this together with a weak pointer, and the expiry check stops a pull
    // from reaching a destroyed controller.
    tableView->setRefreshHeader(platform::RefreshHeader::withAction([weak = weak_from_this(), this] {
        if (!weak.expired()) down();
    }));
}

void RPMyMessageTableViewController::down()
{
    // A reload clears the footer's no-more-data state so that load-more works again afterwards.
    if (tableView->refreshFooter()) tableView->refreshFooter()->resetNoMoreData();
    getMyMessgaeNetWork(messages.pager.reload());
    // The header's spinner stops as soon as the request is sent, not when the reply comes.
    tableView->refreshHeader()->endRefreshing();
}

void RPMyMessageTableViewController::addUpRefresh()
{
    auto footer = platform::RefreshFooter::withAction([weak = weak_from_this(), this] {
        if (!weak.expired()) up();
    });
    footer->setTitle(QString(), platform::RefreshControl::State::Idle);
    tableView->setRefreshFooter(footer);
}

void RPMyMessageTableViewController::up()
{
    // nextPage gives no request when there is nothing to ask for. Either way, the footer is ended
    // below according to isFinished.
    if (const auto request = messages.pager.nextPage()) getMyMessgaeNetWork(*request);
    if (messages.pager.isFinished()) {
        tableView->refreshFooter()->endRefreshingWithNoMoreData();
    } else {
        tableView->refreshFooter()->endRefreshing();
    }
}

int RPMyMessageTableViewController::numberOfRows(platform::TableView &, int) { return int(messages.count()); }

double RPMyMessageTableViewController::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPMyMessageTableViewCell::kHeight;
}

std::shared_ptr<platform::TableViewCell> RPMyMessageTableViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    // The "cell" builder registered in viewDidLoad only makes RPMyMessageTableViewCell, which is
    // what this cast relies on.
    const auto cell = std::static_pointer_cast<RPMyMessageTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    cell->initWithRPMyMessaageEntity(*messages.records()[size_t(indexPath.row)]);
    return cell;
}

void RPMyMessageTableViewController::didSelectRow(platform::TableView &table,
                                                  const platform::IndexPath &indexPath)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Message_Message"));
    table.deselectRow(indexPath, true);
    const RPMyMessaageEntity &message = *messages.records()[size_t(indexPath.row)];
    // A web-page message passes its content to HtmlScene as the page to show. A parcel message or
    // a reply passes soruceId. Any other type is only deselected.
    switch (message.type) {
        case RPMyMessaageEntity::WebPage:
            SceneOpener::push(*this, HtmlScene{message.content});
            break;
        case RPMyMessaageEntity::Parcel:
            SceneOpener::push(*this, LogisticsTableScene{message.soruceId});
            break;
        case RPMyMessaageEntity::CommentReply:
            SceneOpener::push(*this, CommentScene{message.soruceId});
            break;
        default:
            break;
    }
}
