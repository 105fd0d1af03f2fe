// Cells from the reuse queues, and what is on screen now.

#include <QDebug>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/TableView.h"

namespace platform {

void TableView::registerBuilder(const QString &identifier,
                                std::function<std::shared_ptr<TableViewCell>()> builder)
{
    // The queue's builder receives a frame, which is ignored because the cell builder takes none.
    reuseQueue().registerBuilder(identifier,
                                 [builder = std::move(builder)](const QRectF &) { return builder(); });
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const QString &identifier)
{
    // Without an index path, the cell gets m_rowHeight, or kFallbackRowHeight when that is 0 or
    // less.
    const QRectF frame(0, 0, bounds().width(), m_rowHeight > 0 ? m_rowHeight : kFallbackRowHeight);
    return std::dynamic_pointer_cast<TableViewCell>(reuseQueue().dequeue(identifier, frame));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const QString &identifier,
                                                              const IndexPath &indexPath)
{
    // With a valid path, the cell gets the row's currently known height, whether estimated or
    // measured.
    const double height = isValid(indexPath) ? m_rows.height(flatRow(indexPath)) : kFallbackRowHeight;
    auto cell = std::dynamic_pointer_cast<TableViewCell>(
        reuseQueue().dequeue(identifier, QRectF(0, 0, bounds().width(), height)));
    if (cell) return cell;
    qCWarning(logs::ui) << "TableView: no cell registered for" << identifier;
    // An unregistered identifier still yields a plain TableViewCell tagged with that identifier.
    cell = std::make_shared<TableViewCell>(QRectF(0, 0, bounds().width(), height));
    cell->setReuseIdentifier(identifier);
    return cell;
}

std::shared_ptr<ListCell> TableView::makeCell(const IndexPath &indexPath)
{
    const auto source = dataSource();
    auto cell = source ? source->cellForRow(*this, indexPath) : nullptr;
    if (!cell) {
        qCWarning(logs::ui) << "TableView: the data source gave no cell for section" << indexPath.section
                            << "row" << indexPath.row;
        // A missing cell is replaced by an empty TableViewCell so layout can go on.
        cell = std::make_shared<TableViewCell>();
    }
    configureCell(*cell, indexPath);
    return cell;
}

void TableView::configureCell(TableViewCell &cell, const IndexPath &indexPath)
{
    cell.setSeparator(m_separatorStyle == SeparatorStyle::SingleLine, m_separatorColor, m_separatorInset);
    // A cell made for the swiped row reopens at the remembered offset. Every other cell is set to
    // 0, which also clears offsets left on reused cells.
    cell.setSwipeOffset(m_swipedRow == indexPath ? m_swipeOffset : 0);
}

void TableView::configureShownCells()
{
    for (const auto &[indexPath, cell] : shownCells())
        configureCell(static_cast<TableViewCell &>(*cell), indexPath);
}

void TableView::willDisplayCell(ListCell &cell, const IndexPath &indexPath)
{
    if (const auto delegate = tableDelegate())
        delegate->willDisplayCell(*this, static_cast<TableViewCell &>(cell), indexPath);
}

void TableView::cellWillLeave(const IndexPath &indexPath)
{
    // A swiped row that leaves the screen is closed, and its button is hidden.
    if (m_swipedRow == indexPath) setSwipe(std::nullopt, 0);
}

std::shared_ptr<TableViewCell> TableView::shownTableCell(const IndexPath &indexPath) const
{
    return std::static_pointer_cast<TableViewCell>(shownCell(indexPath));
}

void TableView::recycleAll()
{
    // Headers and footers are not queued for reuse, so the delegate is asked again when they come
    // back into view.
    recycleCells();
    for (const auto &[supplement, view] : m_supplements)
        if (view && view->superview() == this) view->removeFromSuperview();
    m_supplements.clear();
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells()
{
    return laidOutCells<TableViewCell>();
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() { return laidOutIndexPaths(); }

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath &indexPath)
{
    // A pending layout runs first, so the cell is current. A row off screen gives nullptr.
    layoutIfNeeded();
    return shownTableCell(indexPath);
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell *cell)
{
    return indexPathOfShownCell(cell);
}

std::shared_ptr<View> TableView::headerView(int section)
{
    return shownSupplement(Supplement{section, true});
}

std::shared_ptr<View> TableView::footerView(int section)
{
    return shownSupplement(Supplement{section, false});
}

std::shared_ptr<View> TableView::shownSupplement(const Supplement &supplement)
{
    // A pending layout runs first. A header or footer the delegate gave as nullptr, or one off
    // screen, gives nullptr.
    layoutIfNeeded();
    const auto found = m_supplements.find(supplement);
    return found == m_supplements.end() ? nullptr : found->second;
}

}  // namespace platform
