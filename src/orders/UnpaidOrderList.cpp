/*
 * Keeps unpaid or invalid orders in one flat vector and shows each order as a section holding a
 * single row, under a 10-point grey header. Every appearance rebuilds the cover and table,
 * registers the cell builder under the subclass's identifier, and loads page 1. A row tap and a
 * cell's button both go through openOrder, which pushes the order's detail screen.
 */
#include "orders/UnpaidOrderList.h"

#include "platform/ui/TableView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"

#include "orders/RPWaitPayCell.h"

using platform::Value;

namespace {

constexpr double kGap = 10;
// A near-zero height lets the next section's header provide the only gap between cards.
constexpr double kAlmostNothing = 0.01;

}  // namespace

void UnpaidOrderList::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    rebuild();
}

void UnpaidOrderList::rebuild()
{
    coverWhileLoading(Qt::transparent);
    makeTable(smallviews::backdrop())->registerBuilder(rowIdentifier(), [] {
        return std::make_shared<RPWaitPayCell>();
    });
    loadFirstPage();
}

void UnpaidOrderList::pageArrived(RecordPager::Outcome outcome, const Value &items)
{
    // A Replace outcome starts over. Any other outcome appends after the orders already held.
    if (outcome == RecordPager::Outcome::Replace) m_orders.clear();
    for (const Value &item : items.array()) m_orders.push_back(RPMyIndentEntity::myIndentEntityWithDic(item));
}

int UnpaidOrderList::numberOfSections(platform::TableView &) { return int(m_orders.size()); }

double UnpaidOrderList::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPWaitPayCell::kHeight;
}

double UnpaidOrderList::heightForHeader(platform::TableView &, int) { return kGap; }

double UnpaidOrderList::heightForFooter(platform::TableView &, int section)
{
    // Only the last order gets a full gap below it. With 3 orders the footers are 0.01, 0.01 and
    // 10. With none, the comparison is against -1 and no section matches.
    return section == int(m_orders.size()) - 1 ? kGap : kAlmostNothing;
}

std::shared_ptr<platform::View> UnpaidOrderList::viewForHeader(platform::TableView &table, int)
{
    return smallviews::filled(QRectF(0, 0, table.width(), kGap), smallviews::backdrop());
}

std::shared_ptr<platform::TableViewCell> UnpaidOrderList::cellForRow(platform::TableView &table,
                                                                     const platform::IndexPath &indexPath)
{
    const auto cell =
        std::static_pointer_cast<RPWaitPayCell>(table.dequeueReusableCell(rowIdentifier(), indexPath));
    const size_t section = size_t(indexPath.section);
    // The section index is captured when the cell is filled. The weak pointer makes a press do
    // nothing once this list is gone.
    cell->openOrder = [weak = weak_from_this(), this, section] {
        if (!weak.expired()) openOrder(section);
    };
    fill(*cell, m_orders[section]);
    return cell;
}

void UnpaidOrderList::didSelectRow(platform::TableView &table, const platform::IndexPath &indexPath)
{
    table.deselectRow(indexPath, true);
    openOrder(size_t(indexPath.section));
}

void UnpaidOrderList::openOrder(size_t section)
{
    // An index past the end does nothing, for example when a reload left fewer orders than a cell
    // was filled for.
    if (section >= m_orders.size()) return;
    const RPMyIndentEntity &record = m_orders[section];
    SceneOpener::push(*this,
                      MyIndentDetailsScene{record.addressId, record.orderId, record.orderSn, /*preView=*/{}});
}
