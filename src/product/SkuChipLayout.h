#pragma once

#include <QStringList>

#include <vector>

// How a SKU property row wraps its value chips over lines of kLineHeight points within the screen
// width W: a chip is its value's width at 15 points plus 40; a value whose chip would make the line
// reach or pass W opens the next line. A chip as wide as W or wider has a line of its own. The row
// and the sheet's row height both use this one rule, so they always agree.
class SkuChipLayout {
public:
    static constexpr double kLineHeight = 40;
    static constexpr double kChipPadding = 40;
    static constexpr double kFontSize = 15;

    struct Chip {
        qsizetype value = 0;  // index into the values
        double x = 0;
        double width = 0;
    };

    SkuChipLayout(const QStringList &values, double width);

    // The chips of each line, left to right; at least one (empty) line.
    const std::vector<std::vector<Chip>> &lines() const { return m_lines; }
    // The property row's height: its lines of chips below its name.
    double rowHeight() const { return double(m_lines.size()) * kLineHeight + 35; }

    static double chipWidth(const QString &value);

private:
    std::vector<std::vector<Chip>> m_lines;
};
