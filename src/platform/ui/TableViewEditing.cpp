// Swipe to delete and the removal of rows the data source has dropped.

#include <QDebug>

#include <algorithm>
#include <cmath>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"

namespace platform {

namespace {

const QColor kDeleteRed(255, 59, 48);

using RowsBySection = std::map<int, std::set<int>>;

// Counts the rows removed from `section`, or 0 when the map has no entry for it.
int removedCount(const RowsBySection &removed, int section)
{
    const auto found = removed.find(section);
    return found == removed.end() ? 0 : static_cast<int>(found->second.size());
}

bool isRemoved(const RowsBySection &removed, const IndexPath &indexPath)
{
    const auto found = removed.find(indexPath.section);
    return found != removed.end() && found->second.contains(indexPath.row);
}

// A surviving row moves up by the number of removed rows above it in its section.
IndexPath pathAfterDeletion(const RowsBySection &removed, const IndexPath &old)
{
    const auto found = removed.find(old.section);
    if (found == removed.end()) return old;
    // lower_bound counts only the removed rows above old.row. With {1, 3} removed, row 4 has 2
    // removed rows above it and becomes row 2, and row 2 has 1 and becomes row 1.
    const auto earlier = std::distance(found->second.begin(), found->second.lower_bound(old.row));
    return IndexPath{old.section, old.row - static_cast<int>(earlier)};
}

}  // namespace

bool TableView::interceptsTouch()
{
    // A touch anywhere first puts an uncovered delete button away.
    if (!m_swipedRow) return false;
    closeSwipe();
    return true;
}

// A row can be swiped only when it exists, a delegate is present and the delegate answers Delete,
// so with no delegate nothing swipes.
bool TableView::canSwipe(const IndexPath &indexPath)
{
    const auto delegate = tableDelegate();
    return isValid(indexPath) && delegate &&
           delegate->editingStyleForRow(*this, indexPath) == TableViewDataSource::EditingStyle::Delete;
}

// A drag the scroll view would start anyway wins. Otherwise only a mostly sideways movement (|x| >
// |y|) starts one, and only while a row is open or the touched row can be swiped. For example,
// (-12, 5) over a deletable row starts a drag, but (5, 5) does not.
bool TableView::shouldBeginDrag(const QPointF &location, const QPointF &translation)
{
    if (ScrollView::shouldBeginDrag(location, translation)) return true;
    if (std::abs(translation.x()) <= std::abs(translation.y())) return false;
    const auto row = indexPathForRow(location);
    return m_swipedRow.has_value() || (row && canSwipe(*row));
}

void TableView::dragBegan(const QPointF &location)
{
    // Only records the start; the choice between swiping and scrolling waits for the first
    // dragMoved, so the scroll view is not told yet.
    m_dragLocation = location;
    m_dragDecided = false;
    m_swiping = false;
}

void TableView::dragMoved(const QPointF &translation)
{
    // The first movement decides the whole drag: a sideways move on a swipeable row swipes it, and
    // anything else scrolls.
    if (!m_dragDecided) {
        m_dragDecided = true;
        const auto row = indexPathForRow(m_dragLocation);
        const bool sideways = std::abs(translation.x()) > std::abs(translation.y());
        // An open row closes unless this drag carries it on sideways on that same row.
        if (m_swipedRow && !(sideways && row == m_swipedRow)) closeSwipe();
        m_swiping = sideways && row && canSwipe(*row);
        if (m_swiping) {
            m_swipeDragRow = *row;
            // Dragging a row that is already open starts from its current offset, so the button
            // does not snap shut under the finger.
            m_swipeStart = m_swipedRow == row ? m_swipeOffset : 0;
        } else {
            // The scroll view only hears of the drag now, with the original start point, because
            // dragBegan held it back.
            ScrollView::dragBegan(m_dragLocation);
        }
    }
    if (!m_swiping) {
        ScrollView::dragMoved(translation);
        return;
    }
    // A leftward drag grows the offset: start 0 and translation.x -30 give 30. The offset is
    // clamped between 0 and the table width.
    setSwipe(m_swipeDragRow, std::clamp(m_swipeStart - translation.x(), 0.0, bounds().width()));
}

void TableView::dragEnded(const QPointF &velocity)
{
    // A drag that never moved made no decision, so there is no swipe or scroll to finish.
    if (!m_dragDecided) return;
    if (!m_swiping) {
        ScrollView::dragEnded(velocity);
        return;
    }
    m_swiping = false;
    // A fast leftward fling opens the row and a fast rightward one closes it. Slower releases open
    // only when more than half of kDeleteButtonWidth is uncovered.
    const bool open = velocity.x() < -kMinimumFlingVelocity ||
                      (velocity.x() <= kMinimumFlingVelocity && m_swipeOffset > kDeleteButtonWidth / 2);
    if (open)
        setSwipe(m_swipeDragRow, kDeleteButtonWidth);
    else
        closeSwipe();
}

void TableView::setSwipe(const std::optional<IndexPath> &indexPath, double offset)
{
    // Moving the swipe to another row first snaps the old row's cell back, if that cell is still
    // shown.
    if (m_swipedRow && m_swipedRow != indexPath) {
        if (const auto previous = shownTableCell(*m_swipedRow)) previous->setSwipeOffset(0);
    }
    // An offset of 0 or less means no row is swiped, so the row and the offset are cleared
    // together.
    m_swipedRow = offset > 0 ? indexPath : std::nullopt;
    m_swipeOffset = m_swipedRow ? offset : 0;
    if (!m_swipedRow) {
        if (m_deleteButton) m_deleteButton->setHidden(true);
        return;
    }
    const auto cell = shownTableCell(*m_swipedRow);
    // A row without a shown cell keeps its remembered offset, which configureCell applies to a
    // cell made for it later. No button is placed here for it.
    if (!cell) return;
    cell->setSwipeOffset(m_swipeOffset);
    // The button is created on first use and then kept for later swipes.
    if (!m_deleteButton) {
        m_deleteButton = makeView<Button>();
        m_deleteButton->setBackgroundColor(kDeleteRed);
        m_deleteButton->setTitleColor(Qt::white);
        m_deleteButton->addAction(weak_from_this(), [this](Button &) { commitDelete(); });
    }
    const auto delegate = tableDelegate();
    m_deleteButton->setTitle(delegate ? delegate->titleForDeleteConfirmationButton(*this, *m_swipedRow)
                                      : QStringLiteral("删除"));
    const QRectF row = cell->frame();
    // The button fills the strip the cell uncovered at its right edge. A row whose right edge is
    // 375, with offset 60, gives a button at x 315 that is 60 wide.
    m_deleteButton->setFrame(QRectF(row.right() - m_swipeOffset, row.top(), m_swipeOffset, row.height()));
    m_deleteButton->setHidden(false);
    // The button is added once, but raised every time so it stays above cells placed after it.
    if (m_deleteButton->superview() != this) addSubview(m_deleteButton);
    bringSubviewToFront(m_deleteButton.get());
}

void TableView::closeSwipe() { setSwipe(std::nullopt, 0); }

std::optional<IndexPath> TableView::indexPathForSwipedRow() const { return m_swipedRow; }

std::shared_ptr<Button> TableView::deleteConfirmationButton() const
{
    // While no row is swiped, the hidden button is reported as nullptr.
    return m_swipedRow ? m_deleteButton : nullptr;
}

void TableView::commitDelete()
{
    if (!m_swipedRow) return;
    auto alive = retainSelf();
    // Copied before the call, because the data source may call deleteRows, which resets
    // m_swipedRow through closeSwipeAfterDeletion.
    const IndexPath indexPath = *m_swipedRow;
    if (const auto source = dataSource())
        source->commitEditingStyle(*this, TableViewDataSource::EditingStyle::Delete, indexPath);
    // A data source that kept the row leaves it closed again.
    if (m_swipedRow == indexPath) closeSwipe();
}

void TableView::deleteRows(const std::vector<IndexPath> &indexPaths, RowAnimation animation)
{
    if (m_needsReload) return;  // nothing is shown yet that could move
    // Invalid paths are skipped, and duplicates fold into the per-section set.
    RowsBySection removed;
    for (const IndexPath &indexPath : indexPaths)
        if (isValid(indexPath)) removed[indexPath.section].insert(indexPath.row);
    // The data source must already report each section's old count minus its removed rows. Any
    // mismatch falls back to a full reload instead of moving cells.
    if (!rowCountsMatch(removed)) {
        qCWarning(logs::ui) << "TableView: row counts after a deletion do not match; reloading instead";
        reloadData();
        return;
    }
    // Row heights are renumbered first, because layout and the surviving cells' new frames both
    // read the new positions.
    renumberRows(removed);
    closeSwipeAfterDeletion(removed);
    const auto before = keepSurvivingCells(removed, animation);
    if (const auto selected = selection()) {
        // The selected row's cell moved with it, so it shows the selection already.
        forgetSelection();
        if (!isRemoved(removed, *selected)) setSelection(pathAfterDeletion(removed, *selected), false);
    }
    layoutVisibleContent();
    // Fewer rows can shrink the content, so an offset past the new maximum is pulled back to it.
    const QPointF limit = maximumContentOffset();
    if (contentOffset().y() > limit.y()) setContentOffset(QPointF(contentOffset().x(), limit.y()));
    // Runs after layout so that the survivors' new frames are known.
    if (animation != RowAnimation::None) animateMovedCells(before);
}

bool TableView::rowCountsMatch(const RowsBySection &removed)
{
    const auto source = dataSource();
    // The section count must be unchanged, since deleteRows removes rows only. With 3 rows and 1
    // removed, the data source must now answer 2.
    if (!source || source->numberOfSections(*this) != static_cast<int>(m_sections.size())) return false;
    for (int s = 0; s < static_cast<int>(m_sections.size()); ++s) {
        const int expected = m_sections[s].rowCount - removedCount(removed, s);
        if (source->numberOfRows(*this, s) != expected) return false;
    }
    return true;
}

// Keeps what is known of the surviving rows' heights under their new positions.
void TableView::renumberRows(const RowsBySection &removed)
{
    // Copies are taken because both m_rows and m_sections are rewritten below.
    const RowHeights oldRows = m_rows;
    const std::vector<Section> oldSections = m_sections;
    std::size_t flat = 0;
    for (int s = 0; s < static_cast<int>(m_sections.size()); ++s) {
        Section &section = m_sections[s];
        section.rowCount -= removedCount(removed, s);
        // firstRow is the flat index of the section's first row among all rows in the table.
        section.firstRow = flat;
        flat += static_cast<std::size_t>(section.rowCount);
    }
    // Every row restarts at the estimate. Only heights measured before are copied to their new
    // index, so unmeasured rows stay unmeasured.
    m_rows.reset(flat, estimatedHeight());
    for (int s = 0; s < static_cast<int>(oldSections.size()); ++s) {
        for (int r = 0; r < oldSections[s].rowCount; ++r) {
            const std::size_t old = oldSections[s].firstRow + static_cast<std::size_t>(r);
            if (isRemoved(removed, IndexPath{s, r}) || !oldRows.isMeasured(old)) continue;
            m_rows.setHeight(flatRow(pathAfterDeletion(removed, IndexPath{s, r})), oldRows.height(old));
        }
    }
}

void TableView::closeSwipeAfterDeletion(const RowsBySection &removed)
{
    if (!m_swipedRow) return;
    if (!isRemoved(removed, *m_swipedRow)) {
        closeSwipe();
        return;
    }
    // The swiped cell is leaving as it is: it keeps its offset while it goes.
    m_swipedRow.reset();
    m_swipeOffset = 0;
    if (m_deleteButton) m_deleteButton->setHidden(true);
}

// Leaving cells slide or fade away; the others keep their cells under their new index paths. Returns
// where the survivors were.
std::map<ListCell *, QRectF> TableView::keepSurvivingCells(const RowsBySection &removed,
                                                           RowAnimation animation)
{
    // Survivors are keyed by their index path after the deletion.
    std::map<IndexPath, std::shared_ptr<ListCell>> survivors;
    std::map<ListCell *, QRectF> before;
    for (const auto &[indexPath, cell] : shownCells()) {
        if (isRemoved(removed, indexPath)) {
            animateRemoval(std::static_pointer_cast<TableViewCell>(cell), animation);
            continue;
        }
        survivors[pathAfterDeletion(removed, indexPath)] = cell;
        before[cell.get()] = cell->frame();
    }
    replaceShownCells(std::move(survivors));
    return before;
}

void TableView::animateMovedCells(const std::map<ListCell *, QRectF> &before)
{
    std::vector<std::pair<std::shared_ptr<ListCell>, QRectF>> moves;
    for (const auto &[indexPath, cell] : shownCells()) {
        const auto old = before.find(cell.get());
        // Cells not shown before the deletion, and cells that did not move, are skipped.
        if (old == before.end() || old->second == cell->frame()) continue;
        moves.emplace_back(cell, cell->frame());
        // Each moved cell is put back at its old frame, and the animation below carries it to the
        // new one.
        cell->setFrame(old->second);
    }
    Animator::animate(kRowAnimationDuration, [&moves] {
        for (const auto &[cell, frame] : moves) cell->setFrame(frame);
    });
}

void TableView::animateRemoval(const std::shared_ptr<TableViewCell> &cell, RowAnimation animation)
{
    if (animation == RowAnimation::None) {
        // Without animation, a leaving cell goes straight to the reuse queue.
        reuseQueue().enqueue(cell);
        return;
    }
    // The completion holds the table only weakly, so if the table is gone when it runs, the cell
    // is not queued.
    const std::weak_ptr<View> table = weak_from_this();
    Animator::animate(
        kRowAnimationDuration,
        [&] {
            const double width = cell->frame().width();
            if (animation == RowAnimation::Right)
                cell->setFrame(cell->frame().translated(width, 0));
            else if (animation == RowAnimation::Left)
                cell->setFrame(cell->frame().translated(-width, 0));
            else
                cell->setAlpha(0);
        },
        [table, cell](bool) {
            // Alpha is restored so a faded cell shows again when it is reused.
            cell->setAlpha(1);
            cell->removeFromSuperview();
            if (const auto owner = std::static_pointer_cast<TableView>(table.lock()))
                owner->reuseQueue().enqueue(cell);
        });
}

}  // namespace platform
