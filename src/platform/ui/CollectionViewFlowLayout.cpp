/*
 * Computes a vertical flow layout in one pass and answers geometry questions from compact per-line
 * records. prepare walks the sections in order, storing every item size in one flat vector and
 * calling layoutSection, which cuts a section's items into lines with fillLine and records the
 * section's vertical span. An index path maps to a flat item index; its line is found by binary
 * search and its x by summing widths from the line's start. itemsIn and headersIn binary-search
 * lines and sections by position. prepare must run before any question, and again whenever counts,
 * sizes or the width change.
 */
#include "platform/ui/CollectionViewFlowLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDelegate.h"

namespace platform {

namespace {

// Sizes computed from the screen width may overshoot the line by a rounding error.
constexpr double kFitTolerance = 1e-6;

// NaN, infinities, zero and negatives all become 0 (for example -5 and NaN give 0), so a bad
// delegate value gives an empty item or no spacing instead of poisoning the arithmetic.
double nonNegative(double value) { return std::isfinite(value) && value > 0 ? value : 0.0; }

}  // namespace

QSizeF CollectionViewFlowLayout::itemSize() const { return m_itemSize; }
void CollectionViewFlowLayout::setItemSize(const QSizeF &size) { m_itemSize = size; }
double CollectionViewFlowLayout::minimumLineSpacing() const { return m_lineSpacing; }
void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) { m_lineSpacing = spacing; }
double CollectionViewFlowLayout::minimumInteritemSpacing() const { return m_itemSpacing; }
void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) { m_itemSpacing = spacing; }
EdgeInsets CollectionViewFlowLayout::sectionInset() const { return m_sectionInset; }
void CollectionViewFlowLayout::setSectionInset(const EdgeInsets &inset) { m_sectionInset = inset; }
QSizeF CollectionViewFlowLayout::headerReferenceSize() const { return m_headerSize; }
void CollectionViewFlowLayout::setHeaderReferenceSize(const QSizeF &size) { m_headerSize = size; }

void CollectionViewFlowLayout::prepare(CollectionView &view, const std::vector<int> &itemCounts, double width,
                                       CollectionViewDelegate *delegate)
{
    m_width = width;
    m_sizes.clear();
    m_lines.clear();
    // All three vectors are rebuilt from scratch, so nothing from an earlier prepare survives.
    m_sections.assign(itemCounts.size(), Section());
    double top = 0;
    for (int s = 0; s < static_cast<int>(itemCounts.size()); ++s) {
        Section &section = m_sections[s];
        // firstItem is an index into the flat m_sizes, which spans every section.
        section.firstItem = m_sizes.size();
        section.itemCount = std::max(0, itemCounts[s]);
        section.top = top;
        // Only the header's height is used; its width is ignored, because the header is as wide as
        // the grid.
        section.headerHeight = nonNegative(delegate ? delegate->referenceSizeForHeader(view, s).height()
                                                    : m_headerSize.height());
        for (int item = 0; item < section.itemCount; ++item) {
            const QSizeF size =
                delegate ? delegate->sizeForItem(view, IndexPath::forItem(item, s)) : m_itemSize;
            m_sizes.emplace_back(nonNegative(size.width()), nonNegative(size.height()));
        }
        layoutSection(s, delegate ? delegate->insetForSection(view, s) : m_sectionInset,
                      nonNegative(delegate ? delegate->minimumLineSpacing(view, s) : m_lineSpacing),
                      nonNegative(delegate ? delegate->minimumInteritemSpacing(view, s) : m_itemSpacing));
        // Sections stack with no gap: each starts at the previous one's bottom.
        top = section.bottom;
    }
}

void CollectionViewFlowLayout::layoutSection(int index, const EdgeInsets &inset, double lineSpacing,
                                             double itemSpacing)
{
    Section &section = m_sections[index];
    section.firstLine = m_lines.size();
    section.left = inset.left;
    double y = section.top + section.headerHeight;
    // An empty section gets no insets and no lines and is only as tall as its header; firstLine
    // with a lineCount of 0 makes lookups in it find nothing.
    if (section.itemCount == 0) {
        section.bottom = y;
        return;
    }
    y += inset.top;
    // When the insets exceed the width, available is negative and every line takes just its first
    // item.
    const double available = m_width - inset.left - inset.right;
    const std::size_t end = section.firstItem + static_cast<std::size_t>(section.itemCount);
    std::size_t item = section.firstItem;
    while (item < end) {
        Line line = fillLine(item, end, available, itemSpacing);
        line.section = index;
        line.top = y;
        m_lines.push_back(line);
        item += static_cast<std::size_t>(line.count);
        // Spacing goes only between lines, so the bottom inset follows the last line directly. For
        // example, two 50-point lines with spacing 10 from y 0 end at 110 before the inset.
        y += line.height + (item == end ? 0.0 : lineSpacing);
    }
    section.lineCount = m_lines.size() - section.firstLine;
    section.bottom = y + inset.bottom;
}

// As many items from `first` as fit in `available`; every full line is spread to both edges by
// widening its spacing. A section's last line is full only when one more of its last item would not
// fit: a partly filled last line keeps the minimum spacing, so it does not stretch across the width.
CollectionViewFlowLayout::Line CollectionViewFlowLayout::fillLine(std::size_t first, std::size_t end,
                                                                  double available, double itemSpacing) const
{
    Line line;
    line.firstItem = first;
    double used = 0;
    for (std::size_t item = first; item < end; ++item) {
        const double width = m_sizes[item].width();
        // The first item always goes in, even if it is wider than the line, so a line never has
        // zero items and the loop in layoutSection always advances.
        const double needed = line.count == 0 ? width : used + itemSpacing + width;
        if (line.count > 0 && needed > available + kFitTolerance) break;
        used = needed;
        line.height = std::max(line.height, m_sizes[item].height());
        ++line.count;
    }
    const std::size_t next = first + static_cast<std::size_t>(line.count);
    // Example with available 320, spacing 10 and widths of 100: three items use 320, and the line
    // is full unless the section ends there with room to spare. With only two items (210 used),
    // one more would fit (320), so they keep spacing 10. With widths of 90, three items use 290
    // and a fourth fails, so the spacing grows to 10 + 30/2 = 25.
    const bool roomForOneMore =
        next == end && used + itemSpacing + m_sizes[next - 1].width() <= available + kFitTolerance;
    // A single-item line has no gap to widen, and skipping it also avoids dividing by zero.
    line.spacing = (roomForOneMore || line.count < 2) ? itemSpacing
                                                      : itemSpacing + (available - used) / (line.count - 1);
    return line;
}

QSizeF CollectionViewFlowLayout::contentSize() const
{
    // The width is the grid's, even when an item wider than the line sticks out.
    return QSizeF(m_width, m_sections.empty() ? 0.0 : m_sections.back().bottom);
}

int CollectionViewFlowLayout::numberOfSections() const { return static_cast<int>(m_sections.size()); }

int CollectionViewFlowLayout::numberOfItems(int section) const
{
    return section >= 0 && section < numberOfSections() ? m_sections[section].itemCount : 0;
}

bool CollectionViewFlowLayout::isValid(const IndexPath &indexPath) const
{
    // numberOfItems checks the section range, so a bad section gives 0 items and fails here.
    return indexPath.item() >= 0 && indexPath.item() < numberOfItems(indexPath.section);
}

std::size_t CollectionViewFlowLayout::lineOf(std::size_t item, const Section &section) const
{
    const auto first = m_lines.begin() + static_cast<std::ptrdiff_t>(section.firstLine);
    const auto last = first + static_cast<std::ptrdiff_t>(section.lineCount);
    // Finds the first line starting after the item; the one before it holds the item. Example:
    // with lines starting at flat items 0, 3 and 6, item 4 finds the line at 6 and steps back to
    // the line at 3.
    const auto after =
        std::upper_bound(first, last, item, [](std::size_t i, const Line &l) { return i < l.firstItem; });
    return static_cast<std::size_t>(after - m_lines.begin()) - 1;
}

QRectF CollectionViewFlowLayout::frameForItem(const IndexPath &indexPath) const
{
    if (!isValid(indexPath)) return QRectF();
    const Section &section = m_sections[indexPath.section];
    const std::size_t item = section.firstItem + static_cast<std::size_t>(indexPath.item());
    const Line &line = m_lines[lineOf(item, section)];
    double x = section.left;
    // Costs one step per earlier item in the line, and uses the line's widened spacing.
    for (std::size_t i = line.firstItem; i < item; ++i) x += m_sizes[i].width() + line.spacing;
    const QSizeF size = m_sizes[item];
    // Vertical centring example: a 40-point item in a 60-point line sits 10 below the line's top.
    return QRectF(x, line.top + (line.height - size.height()) / 2, size.width(), size.height());
}

QRectF CollectionViewFlowLayout::frameForHeader(int section) const
{
    if (section < 0 || section >= numberOfSections() || m_sections[section].headerHeight <= 0)
        return QRectF();
    // The header starts at x 0 and spans the full width, ignoring the section inset.
    return QRectF(0, m_sections[section].top, m_width, m_sections[section].headerHeight);
}

std::vector<IndexPath> CollectionViewFlowLayout::itemsIn(const QRectF &rect) const
{
    std::vector<IndexPath> items;
    // The binary search is valid because layoutSection appends lines in increasing top. A line
    // whose bottom equals rect's top is kept; one starting exactly at rect's bottom is not.
    auto line = std::partition_point(m_lines.begin(), m_lines.end(),
                                     [&rect](const Line &l) { return l.top + l.height < rect.top(); });
    for (; line != m_lines.end() && line->top < rect.bottom(); ++line) {
        const Section &section = m_sections[line->section];
        const int first = static_cast<int>(line->firstItem - section.firstItem);
        for (int i = 0; i < line->count; ++i) items.push_back(IndexPath::forItem(first + i, line->section));
    }
    return items;
}

std::vector<int> CollectionViewFlowLayout::headersIn(const QRectF &rect) const
{
    std::vector<int> headers;
    auto section = std::partition_point(m_sections.begin(), m_sections.end(),
                                        [&rect](const Section &s) { return s.bottom < rect.top(); });
    for (; section != m_sections.end() && section->top < rect.bottom(); ++section) {
        // A section whose header has scrolled above rect is skipped even while its items still
        // show.
        if (section->headerHeight > 0 && section->top + section->headerHeight >= rect.top())
            headers.push_back(static_cast<int>(section - m_sections.begin()));
    }
    return headers;
}

}  // namespace platform
