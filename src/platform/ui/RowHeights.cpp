/*
 * Keeps row heights in a Fenwick tree beside the plain heights. reset builds the tree in linear
 * time. setHeight updates one row and its covering nodes. offsetOf sums prefix nodes, and rowAt
 * descends from the highest power of two to the row holding an offset.
 */
#include "platform/ui/RowHeights.h"

#include <algorithm>

namespace platform {

void RowHeights::reset(std::size_t count, double estimate)
{
    m_heights.assign(count, estimate);
    m_measured.assign(count, false);
    // Linear build: every node adds itself to its parent once.
    m_tree.assign(count + 1, 0.0);
    for (std::size_t i = 1; i <= count; ++i) {
        m_tree[i] += estimate;
        // i & (~i + 1) is i's lowest set bit: i=6 gives 2, so its parent is 8.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= count) m_tree[parent] += m_tree[i];
    }
    // Largest power of two not above count, the first step of rowAt's descent; 1 when count is 0
    // or 1.
    m_highBit = 1;
    while (m_highBit * 2 <= count) m_highBit *= 2;
}

std::size_t RowHeights::count() const { return m_heights.size(); }

bool RowHeights::isMeasured(std::size_t row) const { return row < count() && m_measured[row]; }

double RowHeights::height(std::size_t row) const { return row < count() ? m_heights[row] : 0.0; }

double RowHeights::setHeight(std::size_t row, double height)
{
    if (row >= count()) return 0;
    const double delta = height - m_heights[row];
    m_heights[row] = height;
    m_measured[row] = true;
    if (delta != 0) add(row, delta);
    return delta;
}

double RowHeights::offsetOf(std::size_t row) const
{
    double sum = 0;
    // Clamped at count; each step drops i's lowest set bit, adding the node that covers those
    // rows.
    for (std::size_t i = std::min(row, count()); i > 0; i -= i & (~i + 1)) sum += m_tree[i];
    return sum;
}

double RowHeights::total() const { return offsetOf(count()); }

std::size_t RowHeights::rowAt(double offset) const
{
    if (count() == 0) return 0;
    // Descend the tree: `row` ends as the number of rows that end at or before `offset`.
    std::size_t row = 0;
    double remaining = offset;
    for (std::size_t step = m_highBit; step > 0; step /= 2) {
        const std::size_t next = row + step;
        // Using <= places a row ending exactly at the offset before it: heights 10, 10 and offset
        // 10 give row 1.
        if (next <= count() && m_tree[next] <= remaining) {
            row = next;
            remaining -= m_tree[next];
        }
    }
    // Offsets at or past the total land on the last row.
    return std::min(row, count() - 1);
}

void RowHeights::add(std::size_t row, double delta)
{
    // Row r lives at tree index r+1; each step climbs to the next node covering it.
    for (std::size_t i = row + 1; i <= count(); i += i & (~i + 1)) m_tree[i] += delta;
}

}  // namespace platform
