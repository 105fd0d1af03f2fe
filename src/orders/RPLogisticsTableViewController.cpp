/*
 * Shows one order's parcel trace as a white table under a "物流跟踪" heading, or a prompt when the
 * trace is empty. viewDidLoad builds both views hidden and asks for the trace if no steps are held
 * yet. viewWillAppear covers the page with a HUD until the first answer arrives. traceArrived
 * replaces the steps, reloads the table and shows exactly one of the two views. The data source
 * then places each step on the time line with setTraceRow and fills its text from the matching
 * entry.
 */
#include "orders/RPLogisticsTableViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPHUDView.h"
#include "ui/base/RPPromptView.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"

#include "orders/OrdersCalls.h"
#include "orders/RPLogisticsTableViewCell.h"

void RPLogisticsTableViewController::registerScene()
{
    SceneOpener::registerScreen<LogisticsTableScene, RPLogisticsTableViewController>();
}

void RPLogisticsTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("物流详情"));
    view()->setBackgroundColor(smallviews::pageGrey());
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    const QRectF content(0, kNavHeight, w, h - kNavHeight);
    baseView = platform::View::make(content);
    baseView->setBackgroundColor(Qt::white);
    baseView->setHidden(true);
    auto heading = smallviews::label(QRectF(16, 13, 200, 21), QString(), 14, smallviews::ink());
    heading->setText(QStringLiteral("物流跟踪"));
    baseView->addSubview(heading);
    baseView->addSubview(smallviews::rule(QRectF(18, 47, w - 32, 1)));
    // The table starts just below the heading and its rule at y 47, inside baseView.
    logTableView = platform::makeView<platform::TableView>(QRectF(0, 48, w, h - 120));
    logTableView->setBackgroundColor(Qt::white);
    logTableView->setShowsVerticalScrollIndicator(false);
    logTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    auto footer = platform::View::make();
    footer->setBackgroundColor(smallviews::pageGrey());
    logTableView->setTableFooterView(footer);
    logTableView->registerBuilder(QStringLiteral("cell"),
                                  [] { return std::make_shared<RPLogisticsTableViewCell>(); });
    // The controller must already be owned by a shared pointer here, since the table keeps it as
    // both data source and delegate through sharedAs.
    const auto self = sharedAs<RPLogisticsTableViewController>();
    logTableView->setDataSource(self);
    logTableView->setDelegate(self);
    baseView->addSubview(logTableView);
    view()->addSubview(baseView);
    promptView = platform::makeView<RPPromptView>(content, QStringLiteral("暂无物流消息~~"));
    promptView->setBackgroundColor(smallviews::pageGrey());
    promptView->setHidden(true);
    view()->addSubview(promptView);
    // Asks only when no steps are held, so loading the view again keeps a trace already fetched
    // instead of asking twice.
    if (logArr.empty()) getLogisticsNetWork();
}

void RPLogisticsTableViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // Only the first load is covered; a trace already shown stays in view.
    if (hudView || m_answered) return;
    // Reached only before the first answer, so a trace that is already shown is never covered
    // again.
    const double w = platform::screen::width();
    hudView = RPHUDView::initWithFrame(QRectF(0, kNavHeight, w, platform::screen::height() - kNavHeight));
    hudView->setBackgroundColor(Qt::white);
    view()->addSubview(hudView);
}

void RPLogisticsTableViewController::getLogisticsNetWork()
{
    // The callback holds a strong reference, so the controller stays alive until the answer comes
    // back.
    OrdersCalls::trace(m_orderID, [self = sharedAs<RPLogisticsTableViewController>()](
                                      const ResponseEnvelope &envelope) { self->traceArrived(envelope); });
}

void RPLogisticsTableViewController::traceArrived(const ResponseEnvelope &envelope)
{
    // Set before anything else, so a HUD is never added after any answer, refused ones included.
    m_answered = true;
    if (hudView) hudView->setHidden(true);
    // On a refusal the table and the prompt both stay hidden, and the store's text shows over the
    // blank page.
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return;
    }
    // Clears first so that a second answer replaces the steps rather than appending to them.
    logArr.clear();
    for (const platform::Value &item : envelope.result()[QStringLiteral("data")].array())
        logArr.push_back(RPLogisticsEntity::logEntityWithDic(item));
    logTableView->reloadData();
    // Exactly one of the two views is visible: the table when there is at least one step, the
    // prompt when there are none.
    baseView->setHidden(logArr.empty());
    promptView->setHidden(!logArr.empty());
}

int RPLogisticsTableViewController::numberOfRows(platform::TableView &, int) { return int(logArr.size()); }

double RPLogisticsTableViewController::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPLogisticsTableViewCell::kHeight;
}

std::shared_ptr<platform::TableViewCell> RPLogisticsTableViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPLogisticsTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    // The row count goes with the row so the cell can tell the newest row and the last row apart
    // from the rest.
    cell->setTraceRow(indexPath.row, int(logArr.size()));
    cell->logisticsEntityModel(logArr[size_t(indexPath.row)]);
    return cell;
}
