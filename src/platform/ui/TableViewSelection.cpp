// Scrolling to a row and selecting rows.

#include <QDebug>

#include <algorithm>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/TableView.h"

namespace platform {

void TableView::scrollToRow(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    updateDataIfNeeded();
    // An invalid path only logs and leaves the offset as it is.
    if (!isValid(indexPath)) {
        qCWarning(logs::ui) << "TableView: no row" << indexPath.row << "in section" << indexPath.section
                            << "to scroll to";
        return;
    }
    const EdgeInsets inset = adjustedContentInset();
    const double visibleHeight = bounds().height() - inset.top - inset.bottom;
    // Rows that will share the screen are measured first, so their estimates cannot shift the
    // target once it is shown.
    measureRowsAround(indexPath, position, visibleHeight);
    updateContentSize();
    const double y = offsetShowing(rectForRow(indexPath), position, inset, visibleHeight);
    // The offset is clamped to the scrollable range, so a row near either end cannot be pulled
    // past it.
    setContentOffset(
        QPointF(contentOffset().x(), std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y())),
        animated);
}

// Measures the rows that will share the screen with this one, so that the offset holds once shown.
void TableView::measureRowsAround(const IndexPath &indexPath, ScrollPosition position, double visibleHeight)
{
    switch (position) {
        case ScrollPosition::Top:
            measureRowsFrom(indexPath, visibleHeight, true);
            break;
        case ScrollPosition::Bottom:
            measureRowsFrom(indexPath, visibleHeight, false);
            break;
        case ScrollPosition::Middle:
            measureRowsFrom(indexPath, visibleHeight / 2, true);
            measureRowsFrom(indexPath, visibleHeight / 2, false);
            break;
        case ScrollPosition::None:
            measureRow(indexPath);
            break;
    }
}

// The vertical offset that shows `row` at `position`; None moves only as far as it takes to show it.
double TableView::offsetShowing(const QRectF &row, ScrollPosition position, const EdgeInsets &inset,
                                double visibleHeight) const
{
    // toTop puts the row's top at the top inset and toBottom puts its bottom at the bottom inset.
    // A row spanning 500 to 544 in a 600-high view with no insets gives 500 and -56.
    const double toTop = row.top() - inset.top;
    const double toBottom = row.bottom() - bounds().height() + inset.bottom;
    switch (position) {
        case ScrollPosition::Top:
            return toTop;
        case ScrollPosition::Bottom:
            return toBottom;
        case ScrollPosition::Middle:
            return row.center().y() - inset.top - visibleHeight / 2;
        case ScrollPosition::None:
            break;
    }
    // With None, an already visible row leaves the offset unchanged. A row above the view aligns
    // to the top, and one below aligns to the bottom.
    const double visibleTop = contentOffset().y() + inset.top;
    if (row.top() < visibleTop) return toTop;
    if (row.bottom() > visibleTop + visibleHeight) return toBottom;
    return contentOffset().y();
}

void TableView::selectRow(const std::optional<IndexPath> &indexPath, bool animated, ScrollPosition position)
{
    updateDataIfNeeded();
    // An invalid or absent path clears the selection, and only a valid one can scroll.
    const bool valid = indexPath && isValid(*indexPath);
    setSelection(valid ? indexPath : std::nullopt, animated);
    if (valid && position != ScrollPosition::None) scrollToRow(*indexPath, position, animated);
}

void TableView::deselectRow(const IndexPath &indexPath, bool animated)
{
    // Nothing changes unless this exact row is the one selected.
    if (selection() == indexPath) setSelection(std::nullopt, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const { return selection(); }

void TableView::didSelectByTouch(const IndexPath &indexPath)
{
    // Only touch selection reaches the delegate, while selectRow from code does not.
    if (const auto delegate = tableDelegate()) delegate->didSelectRow(*this, indexPath);
}

void TableView::didDeselectByTouch(const IndexPath &indexPath)
{
    if (const auto delegate = tableDelegate()) delegate->didDeselectRow(*this, indexPath);
}

}  // namespace platform
