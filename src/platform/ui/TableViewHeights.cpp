// Where sections, rows, headers and footers lie, and asking rows for their heights as they come near
// the screen.

#include <algorithm>
#include <cmath>

#include "platform/ui/TableView.h"

namespace platform {

// Negative, zero, NaN and infinite heights all become 0.
double TableView::usableHeight(double height) { return std::isfinite(height) && height > 0 ? height : 0.0; }

// Rows of all sections are numbered consecutively, so firstRow 5 and row 2 give flat index 7.
// There is no bounds check, so callers validate the path first.
std::size_t TableView::flatRow(const IndexPath &indexPath) const
{
    return m_sections[indexPath.section].firstRow + static_cast<std::size_t>(indexPath.row);
}

bool TableView::isValid(const IndexPath &indexPath) const
{
    return indexPath.section >= 0 && indexPath.section < static_cast<int>(m_sections.size()) &&
           indexPath.row >= 0 && indexPath.row < m_sections[indexPath.section].rowCount;
}

double TableView::sectionTop(int section) const
{
    const Section &s = m_sections[section];
    // m_rows.offsetOf(s.firstRow) stacks the heights of the rows in earlier sections.
    return tableHeaderHeight() + s.extrasBefore + m_rows.offsetOf(s.firstRow);
}

double TableView::rowTop(const IndexPath &indexPath) const
{
    const Section &s = m_sections[indexPath.section];
    return tableHeaderHeight() + s.extrasBefore + s.headerHeight + m_rows.offsetOf(flatRow(indexPath));
}

// The footer follows the last row, at the offset of the flat index one past the section's rows.
double TableView::footerTop(int section) const
{
    const Section &s = m_sections[section];
    return tableHeaderHeight() + s.extrasBefore + s.headerHeight +
           m_rows.offsetOf(s.firstRow + static_cast<std::size_t>(s.rowCount));
}

int TableView::sectionAt(double y) const
{
    // The last section that starts at or before y.
    int low = 0;
    int high = static_cast<int>(m_sections.size()) - 1;
    while (low < high) {
        // Rounding the middle up keeps the loop moving. With low 2 and high 3, middle is 3, and
        // either branch shrinks the range.
        const int middle = (low + high + 1) / 2;
        if (sectionTop(middle) <= y)
            low = middle;
        else
            high = middle - 1;
    }
    // y above the first section still gives 0, and so does an empty m_sections, which is why
    // callers check for emptiness first.
    return low;
}

IndexPath TableView::rowAt(double y) const
{
    const int section = sectionAt(y);
    const Section &s = m_sections[section];
    // Row -1 marks a section with no rows, and isValid rejects it.
    if (s.rowCount == 0) return IndexPath{section, -1};
    const double intoRows = y - (sectionTop(section) + s.headerHeight);
    // The section-relative y is moved into m_rows' offset space. The clamp then maps a y in the
    // header or footer to the section's first or last row.
    const std::size_t flat = m_rows.rowAt(intoRows + m_rows.offsetOf(s.firstRow));
    const int row =
        static_cast<int>(std::clamp<std::size_t>(flat, s.firstRow, s.firstRow + s.rowCount - 1) - s.firstRow);
    return IndexPath{section, row};
}

QRectF TableView::rectForRow(const IndexPath &indexPath)
{
    updateDataIfNeeded();
    if (!isValid(indexPath)) return QRectF();
    const double height = measureRow(indexPath);
    return QRectF(0, rowTop(indexPath), bounds().width(), height);
}

QRectF TableView::rectForHeader(int section)
{
    updateDataIfNeeded();
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return QRectF();
    return QRectF(0, sectionTop(section), bounds().width(), m_sections[section].headerHeight);
}

QRectF TableView::rectForFooter(int section)
{
    updateDataIfNeeded();
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return QRectF();
    return QRectF(0, footerTop(section), bounds().width(), m_sections[section].footerHeight);
}

std::optional<IndexPath> TableView::indexPathForRow(const QPointF &point)
{
    updateDataIfNeeded();
    if (m_sections.empty()) return std::nullopt;
    const IndexPath candidate = rowAt(point.y());
    if (!isValid(candidate)) return std::nullopt;
    // x is clamped just inside the table's width so that only y decides. rectForRow also measures
    // the row if it was still an estimate.
    if (!rectForRow(candidate).contains(
            QPointF(std::clamp(point.x(), 0.0, bounds().width() - 0.01), point.y())))
        return std::nullopt;
    return candidate;
}

double TableView::askRowHeight(const IndexPath &indexPath)
{
    const auto delegate = tableDelegate();
    const double asked = delegate ? delegate->heightForRow(*this, indexPath) : m_rowHeight;
    // The delegate's value, or m_rowHeight when there is no delegate, is used directly unless it
    // asks for the automatic height.
    if (asked != kAutomaticDimension) return usableHeight(asked);
    const auto source = dataSource();
    const auto cell = source ? source->cellForRow(*this, indexPath) : nullptr;
    if (!cell) return 0;
    const double width = bounds().width();
    // The cell is set to the table's width before its fitting height is asked for that width.
    cell->setFrame(QRectF(0, 0, width, cell->frame().height()));
    const double fitted = usableHeight(cell->sizeThatFits(QSizeF(width, 0)).height());
    // A cell made only for measuring goes back to the reuse queue, while one already on the table
    // stays.
    if (cell->superview() != this) reuseQueue().enqueue(cell);
    return fitted;
}

// A row above the rows already shown (or, when the view jumped away from them, above the top of the
// screen) pushes what is shown when it turns out taller or shorter than its estimate.
bool TableView::isAboveWhatIsShown(const IndexPath &indexPath) const
{
    const auto &shown = shownCells();
    if (!shown.empty()) {
        const IndexPath first = shown.begin()->first;
        const double top = rowTop(first);
        const QRectF area = prefetchRect();
        // The first shown cell is the reference only while it still overlaps the prefetch area.
        // Otherwise the view jumped, and the content offset decides.
        if (top < area.bottom() && top + m_rows.height(flatRow(first)) > area.top())
            return flatRow(indexPath) < flatRow(first);
    }
    return rowTop(indexPath) < contentOffset().y();
}

double TableView::measureRow(const IndexPath &indexPath)
{
    const std::size_t flat = flatRow(indexPath);
    if (m_rows.isMeasured(flat)) return m_rows.height(flat);
    const bool above = isAboveWhatIsShown(indexPath);
    const double height = askRowHeight(indexPath);
    const double moved = m_rows.setHeight(flat, height);
    // This keeps what is on screen still. If a row above turns out 20 taller than its estimate,
    // the offset moves down by the same 20.
    if (moved != 0 && above) shiftContentOffset(QPointF(0, moved));
    return height;
}

void TableView::measureAllRows()
{
    // Asks every row afresh, measured or not, and never shifts the content offset.
    for (int s = 0; s < static_cast<int>(m_sections.size()); ++s)
        for (int r = 0; r < m_sections[s].rowCount; ++r)
            m_rows.setHeight(flatRow(IndexPath{s, r}), askRowHeight(IndexPath{s, r}));
}

void TableView::measureVisibleRows()
{
    // Measuring changes what the rectangle holds, so look again until every row in it is measured.
    bool measured = true;
    while (measured) {
        measured = false;
        for (const IndexPath &indexPath : rowsIn(prefetchRect())) {
            if (m_rows.isMeasured(flatRow(indexPath))) continue;
            measureRow(indexPath);
            measured = true;
        }
    }
}

void TableView::measureRowsFrom(const IndexPath &indexPath, double extent, bool downwards)
{
    double covered = 0;
    IndexPath at = indexPath;
    // Stops once the measured rows cover `extent` or rows run out. An extent of 300 with 44-high
    // rows measures 7 rows, totalling 308.
    while (covered < extent && isValid(at)) {
        covered += measureRow(at);
        at.row += downwards ? 1 : -1;
        if (isValid(at)) continue;
        // Carry on into the neighbouring non-empty section.
        int section = at.section + (downwards ? 1 : -1);
        while (section >= 0 && section < static_cast<int>(m_sections.size()) &&
               m_sections[section].rowCount == 0)
            section += downwards ? 1 : -1;
        if (section < 0 || section >= static_cast<int>(m_sections.size())) break;
        at = IndexPath{section, downwards ? 0 : m_sections[section].rowCount - 1};
    }
}

}  // namespace platform
