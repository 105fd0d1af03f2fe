#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// The heights of a long run of rows, each either estimated or measured, with the offset of any row and
// the row at any offset in O(log n) (a Fenwick tree of the heights). A list asks its owner for a row's
// true height only when the row comes near the screen, so a reload costs no call per row.
class RowHeights {
public:
    // `count` rows, all estimated at `estimate`.
    void reset(std::size_t count, double estimate);

    std::size_t count() const;
    bool isMeasured(std::size_t row) const;
    double height(std::size_t row) const;
    // Stores a measured height; returns how much the rows after it moved.
    double setHeight(std::size_t row, double height);

    // Where `row` starts: the sum of the heights before it (row == count gives the total).
    double offsetOf(std::size_t row) const;
    double total() const;
    // The row that holds `offset`: the first whose end lies beyond it (the last row past the end;
    // 0 when there are no rows).
    std::size_t rowAt(double offset) const;

private:
    void add(std::size_t row, double delta);

    std::vector<double> m_tree;  // 1-based Fenwick tree
    std::vector<double> m_heights;
    std::vector<bool> m_measured;
    std::size_t m_highBit = 0;
};

}  // namespace platform
