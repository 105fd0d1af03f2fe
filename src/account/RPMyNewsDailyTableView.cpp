/*
 * A view that lists the liked reports and can be embedded in a screen. make builds its table,
 * loading overlay and prompt. LikedPages sends the requests for the Reports list and turns each
 * item into an entity with newsDailyEntityWithDic. load shows the overlay unless asked to be
 * quiet; when a page lands it hides the overlay and lets likedlist::showRecords choose between the
 * table and the prompt. Taps push onto superVC, which the host has to set.
 */
#include "account/RPMyNewsDailyTableView.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/TableView.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/RPHUDView.h"
#include "ui/base/RPPromptView.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ReportDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "account/LikedListParts.h"
#include "account/RPNewsDailyTableViewCell.h"

std::shared_ptr<RPMyNewsDailyTableView> RPMyNewsDailyTableView::make(const QRectF &frame)
{
    // Create instances through make: addTabelView calls sharedAs and weak_from_this, which need
    // the view to be held by a shared pointer already, so this cannot happen in the constructor.
    auto list = platform::makeView<RPMyNewsDailyTableView>(frame);
    list->addTabelView();
    return list;
}

RPMyNewsDailyTableView::RPMyNewsDailyTableView(const QRectF &frame)
    : platform::View(frame),
      pages(AccountCalls::LikedList::Reports, &RPNewsDailyEntity::newsDailyEntityWithDic)
{
}

void RPMyNewsDailyTableView::addTabelView()
{
    const double screenWidth = platform::screen::width();
    const double screenHeight = platform::screen::height();
    // The table is 110 points shorter than the screen, and the overlay starts 64 points down.
    dailyTabelView = platform::makeView<platform::TableView>(QRectF(0, 0, screenWidth, screenHeight - 110));
    dailyTabelView->setBackgroundColor(smallviews::pageGrey());
    dailyTabelView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    dailyTabelView->setShowsVerticalScrollIndicator(false);
    dailyTabelView->registerBuilder(QStringLiteral("cell"),
                                    [] { return std::make_shared<RPNewsDailyTableViewCell>(); });
    const auto self = sharedAs<RPMyNewsDailyTableView>();
    dailyTabelView->setDataSource(self);
    dailyTabelView->setDelegate(self);
    addSubview(dailyTabelView);
    hudView = RPHUDView::initWithFrame(QRectF(0, 64, screenWidth, screenHeight - 64));
    hudView->setBackgroundColor(Qt::transparent);
    hudView->setHidden(true);
    addSubview(hudView);
    // The pull handlers call into this view; the weak pointer passed with them is how the handlers
    // check that the view is still alive.
    likedlist::addRefreshControls(
        *dailyTabelView, weak_from_this(), [this] { down(); }, [this] { up(); });
    promptView = likedlist::makePrompt(QRectF(0, 0, width(), height()));
    addSubview(promptView);
}

// reload() gives the request for page 1, so whatever rows are shown get replaced.
void RPMyNewsDailyTableView::getDilyNetWrokBOOL(bool quiet) { load(pages.list.pager.reload(), quiet); }

// A pull-down shows the overlay, while pull-up stays quiet.
void RPMyNewsDailyTableView::down() { getDilyNetWrokBOOL(false); }

void RPMyNewsDailyTableView::up()
{
    // No request means the pager has nothing more to ask for, and the pull does nothing.
    if (const auto request = pages.list.pager.nextPage()) load(*request, true);
}

void RPMyNewsDailyTableView::load(const RecordPager::Request &request, bool quiet)
{
    hudView->setHidden(quiet);
    // The reply's envelope is not read here: LikedPages has already stored or rejected the page.
    // The overlay is hidden even when the outcome is Dropped.
    pages.load(request, weak_from_this(), [this](RecordPager::Outcome outcome, const ResponseEnvelope &) {
        hudView->setHidden(true);
        if (outcome == RecordPager::Outcome::Dropped) return;
        likedlist::showRecords(*dailyTabelView, *promptView, outcome, pages.list.records().empty());
        dailyTabelView->reloadData();
    });
}

int RPMyNewsDailyTableView::numberOfRows(platform::TableView &, int) { return int(pages.list.count()); }

double RPMyNewsDailyTableView::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    // The row height follows the screen; a 667-point-high screen, for example, gives rows of about
    // 256.5 points.
    return platform::screen::height() / 2.6;
}

std::shared_ptr<platform::TableViewCell> RPMyNewsDailyTableView::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPNewsDailyTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    cell->initWithNewsDailyEntity(pages.list.records()[size_t(indexPath.row)]);
    return cell;
}

void RPMyNewsDailyTableView::didSelectRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Goods"));
    const RPNewsDailyEntity &report = *pages.list.records()[size_t(indexPath.row)];
    // superVC is a weak pointer; if the host is gone or was never set, the tap is only counted in
    // analytics.
    const auto host = superVC.lock();
    if (!host) return;
    // Only type 1 opens the product report; every other type opens the article.
    if (report.type == 1) {
        SceneOpener::push(*host, ReportProductScene{report.dailyId});
    } else {
        SceneOpener::push(*host, ReportDetailScene{report.dailyId});
    }
}
