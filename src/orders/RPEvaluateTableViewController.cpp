/*
 * Shows the lines of one order, each with its own review box, and sends each line's review on its
 * own. viewDidLoad starts the order-detail request, and linesArrived rebuilds m_lines from the
 * reply. Each line gets a key that does not change while the rows around it shift. A cell's button
 * calls sendEvaluate, and an accepted review goes through reviewAccepted, which removes that line
 * by its key and leaves the screen once none remain. Typed text reaches this class through the
 * delegate calls: callByEvaluateText sets currentText, which is what gets sent, and
 * evaluateTextChanged keeps each row's draft so that a reused cell can show it again.
 */
#include "orders/RPEvaluateTableViewController.h"

#include <algorithm>

#include "platform/foundation/Dispatch.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/Session.h"

#include "orders/OrdersCalls.h"

using platform::Value;

RPEvaluateTableViewController::RPEvaluateTableViewController(const QString &order, const QString &address)
    : orderId(order), addressId(address)
{
}

void RPEvaluateTableViewController::viewDidLoad()
{
    RPBaseTableViewController::viewDidLoad();
    addTapGestureRecognizer(*tableView);
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->setBackgroundColor(smallviews::pageGrey());
    tableView->registerBuilder(QStringLiteral("cell"),
                               [] { return std::make_shared<RPEvaluateCommodityTableViewCell>(); });
    // The HUD is captured in the reply closure and hidden there. The strong self capture keeps the
    // controller alive until the reply comes back.
    const auto overlay = platform::ProgressHUD::show(view().get(), true);
    PurchaseCalls::orderDetail(
        orderId, addressId,
        [self = sharedAs<RPEvaluateTableViewController>(), overlay](const ResponseEnvelope &envelope) {
            if (overlay) overlay->hide(true);
            self->linesArrived(envelope);
        });
}

void RPEvaluateTableViewController::linesArrived(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        showNotice(QStringLiteral("请求失败"));
        return;
    }
    m_lines.clear();
    // Keys start at 1 on every load and only go up. For a reply of three items the keys are 1, 2
    // and 3, so 0 never names a real line.
    quint64 key = 0;
    for (const Value &item : envelope.result().array())
        m_lines.push_back({++key, RPIndentDetailsEntity::indentDetailsModelWithDic(item), QString()});
    tableView->reloadData();
}

void RPEvaluateTableViewController::showNotice(const QString &text)
{
    RPBaseViewController::showToast(view().get(), text, RPEvaluateCommodityTableViewCell::kNoticeDuration);
}

void RPEvaluateTableViewController::callByEvaluateText(const QString &text) { currentText = text; }

void RPEvaluateTableViewController::evaluateTextChanged(qint64 row, const QString &text)
{
    // Rows outside the list, such as a late edit from a cell whose line was already removed, are
    // ignored.
    if (row >= 0 && row < qint64(m_lines.size())) m_lines[size_t(row)].draft = text;
}

void RPEvaluateTableViewController::sendEvaluate(qint64 row)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Click_on_the_evaluation"));
    endEditing();
    // The empty check comes before the row check, so an empty text shows the notice even for a row
    // that is out of range.
    if (currentText.isEmpty()) {
        showNotice(QStringLiteral("评论不能为空哦~"));
        return;
    }
    if (row < 0 || row >= qint64(m_lines.size())) return;
    const Line &line = m_lines[size_t(row)];
    OrdersCalls::addReview(
        line.entity.orderId, line.entity.productId, line.entity.skuHash, currentText,
        [self = sharedAs<RPEvaluateTableViewController>(), key = line.key](const ResponseEnvelope &envelope) {
            if (!envelope.isSuccess()) {
                RPBaseViewController::showRefusal(envelope.result().text());
                return;
            }
            self->reviewAccepted(key);
        });
}

void RPEvaluateTableViewController::reviewAccepted(quint64 key)
{
    showNotice(QStringLiteral("评论成功"));
    currentText.clear();
    // Removing by key keeps the other lines and their drafts. With keys 1, 2 and 3, accepting key
    // 2 leaves keys 1 and 3 in rows 0 and 1.
    std::erase_if(m_lines, [key](const Line &line) { return line.key == key; });
    tableView->reloadData();
    if (!m_lines.empty()) return;
    // The weak capture lets the controller go away during the one-second wait. The pop then only
    // happens if the parent screen is still on top of the navigation stack.
    platform::dispatch::after(1, [weak = weak_from_this()] {
        const auto self = weak.lock();
        // The list sits inside the screen that was pushed.
        platform::ViewController *screen = self ? self->parentViewController() : nullptr;
        platform::NavigationController *navigation = screen ? screen->navigationController() : nullptr;
        if (navigation && navigation->topViewController().get() == screen)
            navigation->popViewController(true);
    });
}

int RPEvaluateTableViewController::numberOfRows(platform::TableView &, int) { return int(m_lines.size()); }

double RPEvaluateTableViewController::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPEvaluateCommodityTableViewCell::kHeight;
}

std::shared_ptr<platform::TableViewCell> RPEvaluateTableViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPEvaluateCommodityTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    cell->indexpath = indexPath.row;
    cell->delegate = sharedAs<RPEvaluateTableViewController>();
    // The closure captures this for the call and checks the weak pointer first, so a cell that
    // outlives the controller does nothing when tapped.
    cell->ChosenIDBlock = [weak = weak_from_this(), this](qint64 row) {
        if (!weak.expired()) sendEvaluate(row);
    };
    // Passing the stored draft back in lets a reused cell show the text already typed for this
    // line, not the text of the line it showed before.
    cell->initWithIndentDetailsEntity(m_lines[size_t(indexPath.row)].entity,
                                      m_lines[size_t(indexPath.row)].draft);
    return cell;
}
