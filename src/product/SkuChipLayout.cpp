/*
 * Fills lines greedily: chips go left to right, a running width tracks the current line, and a
 * chip that would reach the width starts a new line unless the line is empty.
 */
#include "product/SkuChipLayout.h"

#include <QSizeF>

#include "platform/ui/View.h"
#include "platform/text/TextMeasurer.h"

SkuChipLayout::SkuChipLayout(const QStringList &values, double width) : m_lines(1)
{
    double running = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double chip = chipWidth(values[i]);
        if (running + chip >= width && !m_lines.back().empty()) {
            m_lines.emplace_back();
            running = 0;
        }
        m_lines.back().push_back(Chip{i, running, chip});
        running += chip;
        // A chip that fills the line alone leaves no room for the next one.
        if (chip >= width && i + 1 < values.size()) {
            m_lines.emplace_back();
            running = 0;
        }
    }
}

double SkuChipLayout::chipWidth(const QString &value)
{
    // Measured in a box as wide as the screen, whatever width the layout wraps to.
    const QSizeF box(platform::screen::width(), 10000);
    return platform::TextMeasurer::shared()
               .boundingSize(value, platform::Font::system(kFontSize), box)
               .width() +
           kChipPadding;
}
