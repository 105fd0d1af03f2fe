/*
 * Holds the items of received orders as one vector per order and serves them to the table. rebuild
 * makes a fresh cover and table, registers the cell builder under "evaCell", and loads page 1.
 * Each page is an array of orders, and each order is an array of items. Headers carry an order's
 * time and number, rows carry its items, and the hosting list decides through host what each cell
 * shows.
 */
#include "orders/ReviewOrderList.h"

#include "platform/ui/TableView.h"

#include "ui/base/SmallViews.h"

#include "orders/RPMySectionsView.h"
#include "orders/RPWaitJudgeCell.h"

using platform::Value;

void ReviewOrderList::rebuild()
{
    coverWhileLoading(Qt::transparent);
    makeTable(smallviews::backdrop())->registerBuilder(QStringLiteral("evaCell"), [] {
        return std::make_shared<RPWaitJudgeCell>();
    });
    loadFirstPage();
}

void ReviewOrderList::pageArrived(RecordPager::Outcome outcome, const Value &orders)
{
    // A Replace outcome starts over. Any other outcome appends the page's orders after those
    // already held.
    if (outcome == RecordPager::Outcome::Replace) m_sections.clear();
    for (const Value &order : orders.array()) {
        Section section;
        for (const Value &item : order.array())
            section.push_back(RPMyIndentEntity::myIndentEntityWithDic(item));
        m_sections.push_back(std::move(section));
    }
}

const RPMyIndentEntity &ReviewOrderList::item(const platform::IndexPath &indexPath) const
{
    return m_sections[size_t(indexPath.section)][size_t(indexPath.row)];
}

int ReviewOrderList::numberOfSections(platform::TableView &) { return int(m_sections.size()); }

int ReviewOrderList::numberOfRows(platform::TableView &, int section)
{
    return int(m_sections[size_t(section)].size());
}

double ReviewOrderList::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPWaitJudgeCell::kHeight;
}

double ReviewOrderList::heightForHeader(platform::TableView &, int) { return RPMySectionsView::kHeight; }

// Footers are kept effectively invisible, so only the headers separate orders.
double ReviewOrderList::heightForFooter(platform::TableView &, int) { return 0.01; }

std::shared_ptr<platform::View> ReviewOrderList::viewForHeader(platform::TableView &table, int section)
{
    auto head = platform::makeView<RPMySectionsView>(QRectF(0, 0, table.width(), RPMySectionsView::kHeight),
                                                     m_sections[size_t(section)]);
    // The first order has no separator line above it.
    head->sepView->setHidden(section == 0);
    return head;
}

std::shared_ptr<platform::TableViewCell> ReviewOrderList::cellForRow(platform::TableView &table,
                                                                     const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPWaitJudgeCell>(
        table.dequeueReusableCell(QStringLiteral("evaCell"), indexPath));
    // The divider under a row is hidden on each order's last item. In an order of 3 items, row 2
    // has no divider.
    const bool last = indexPath.row == numberOfRows(table, indexPath.section) - 1;
    cell->downView->setHidden(last);
    // The hosting list sets its parts and back-pointer first, then the item fills the cell.
    host(*cell);
    cell->initWithModel(item(indexPath));
    return cell;
}
