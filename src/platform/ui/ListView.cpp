/*
 * Tracks the on-screen cells in a map ordered by index path and swaps them with the reuse queue as
 * placeCells is told which paths are needed. Selection is an index path, not a cell, so it
 * outlives recycling and is put back on whatever cell is next placed at that path. Touches go
 * through m_touched: touchBegan highlights the cell under the point, touchEnded selects it, and
 * touchCancelled only drops the highlight.
 */
#include "platform/ui/ListView.h"

#include <set>

namespace platform {

ListView::ListView(const QRectF &frame) : ScrollView(frame) { setAlwaysBounceVertical(true); }

bool ListView::allowsSelection() const { return m_allowsSelection; }

void ListView::setAllowsSelection(bool allows) { m_allowsSelection = allows; }

ReuseQueue &ListView::reuseQueue() { return m_queue; }

QRectF ListView::prefetchRect() const { return bounds().adjusted(0, -kPrefetchMargin, 0, kPrefetchMargin); }

const std::map<IndexPath, std::shared_ptr<ListCell>> &ListView::shownCells() const { return m_shown; }

std::shared_ptr<ListCell> ListView::shownCell(const IndexPath &indexPath) const
{
    const auto found = m_shown.find(indexPath);
    return found == m_shown.end() ? nullptr : found->second;
}

std::optional<IndexPath> ListView::indexPathOfShownCell(const ListCell *cell) const
{
    for (const auto &[indexPath, shown] : m_shown)
        if (shown.get() == cell) return indexPath;
    return std::nullopt;
}

std::vector<IndexPath> ListView::laidOutIndexPaths()
{
    layoutIfNeeded();
    std::vector<IndexPath> paths;
    for (const auto &[indexPath, cell] : m_shown) paths.push_back(indexPath);
    return paths;
}

void ListView::placeCells(const std::vector<IndexPath> &needed,
                          const std::function<QRectF(const IndexPath &)> &frameOf)
{
    const std::set<IndexPath> keep(needed.begin(), needed.end());
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        if (keep.contains(it->first)) {
            ++it;
            continue;
        }
        // A leaving cell is announced before it is queued, and a touched path that leaves is
        // dropped so a later touchEnded cannot select a row with no cell.
        cellWillLeave(it->first);
        if (m_touched == it->first) m_touched.reset();
        m_queue.enqueue(it->second);
        it = m_shown.erase(it);
    }
    for (const IndexPath &indexPath : needed) {
        const QRectF frame = frameOf(indexPath);
        if (const auto shown = shownCell(indexPath)) {
            shown->setFrame(frame);
            continue;
        }
        const auto cell = makeCell(indexPath);
        m_shown[indexPath] = cell;
        cell->setFrame(frame);
        // A queued cell may still carry the states of its last path, so selection is set to match
        // this path and any highlight is cleared.
        const bool selected = m_selected == indexPath;
        if (cell->isSelected() != selected) cell->setSelected(selected, false);
        if (cell->isHighlighted()) cell->setHighlighted(false, false);
        insertSubview(cell, 0);
        cell->layoutIfNeeded();
        willDisplayCell(*cell, indexPath);
    }
}

void ListView::recycleCells()
{
    for (const auto &[indexPath, cell] : m_shown) m_queue.enqueue(cell);
    m_shown.clear();
    // With no cells shown, a held touch would point at nothing, so it is dropped too.
    m_touched.reset();
}

void ListView::replaceShownCells(std::map<IndexPath, std::shared_ptr<ListCell>> cells)
{
    m_shown = std::move(cells);
    m_touched.reset();
}

std::optional<IndexPath> ListView::selection() const { return m_selected; }

void ListView::setSelection(const std::optional<IndexPath> &indexPath, bool animated)
{
    // Setting the current selection again does nothing, so no cell is told twice.
    if (m_selected == indexPath) return;
    if (m_selected) showSelected(*m_selected, false, animated);
    m_selected = indexPath;
    if (m_selected) showSelected(*m_selected, true, animated);
}

void ListView::forgetSelection()
{
    // Cells keep their look; cells placed afterwards come up unselected because m_selected is
    // empty.
    m_selected.reset();
    m_touched.reset();
}

void ListView::showSelected(const IndexPath &indexPath, bool selected, bool animated)
{
    const auto cell = shownCell(indexPath);
    if (cell && cell->isSelected() != selected) cell->setSelected(selected, animated);
}

void ListView::selectByTouch(const IndexPath &indexPath)
{
    auto alive = retainSelf();
    // Touching another row first deselects the old one and tells its hook; touching the selected
    // row again skips that, and setSelection returns early, but didSelectByTouch still fires.
    if (m_selected && *m_selected != indexPath) {
        const IndexPath previous = *m_selected;
        setSelection(std::nullopt, false);
        didDeselectByTouch(previous);
    }
    setSelection(indexPath, false);
    didSelectByTouch(indexPath);
}

void ListView::clearHighlight()
{
    if (!m_touched) return;
    if (const auto cell = shownCell(*m_touched)) cell->setHighlighted(false, false);
    m_touched.reset();
}

void ListView::touchBegan(const Touch &touch)
{
    clearHighlight();
    // An intercepted touch, or a list without selection, leaves m_touched empty, so the matching
    // touchEnded does nothing.
    if (interceptsTouch() || !m_allowsSelection) return;
    const QPointF point = convertFromWindow(touch.windowLocation);
    for (const auto &[indexPath, cell] : m_shown) {
        if (!cell->frame().contains(point)) continue;
        m_touched = indexPath;
        cell->setHighlighted(true, false);
        return;
    }
}

void ListView::touchEnded(const Touch &)
{
    if (!m_touched) return;
    const IndexPath indexPath = *m_touched;
    // The path is copied first because clearHighlight resets m_touched.
    clearHighlight();
    selectByTouch(indexPath);
}

void ListView::touchCancelled(const Touch &) { clearHighlight(); }

}  // namespace platform
