#pragma once

#include <compare>

namespace platform {

// A row of a table or an item of a grid: its section and its place in that section.
struct IndexPath {
    int section = 0;
    int row = 0;

    static constexpr IndexPath forRow(int row, int section) { return IndexPath{section, row}; }
    static constexpr IndexPath forItem(int item, int section) { return IndexPath{section, item}; }
    // Grids call the place in the section "item"; it is the same number.
    constexpr int item() const { return row; }

    auto operator<=>(const IndexPath &) const = default;
};

}  // namespace platform
