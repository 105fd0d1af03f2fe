/*
 * Keeps one layout and its shaped glyphs. layout() compares every input, the shared measurer's
 * generation included, with the kept ones; it lays out again and drops the glyphs only on a
 * difference. draw() shapes lazily from the kept layout.
 */
#include "platform/ui/KeptTextLayout.h"

namespace platform {

const LaidOutText &KeptTextLayout::layout(const QString &text, const Font &font, double maxWidth,
                                          int maxLines) const
{
    Inputs inputs{text, font, maxWidth, maxLines, TextMeasurer::sharedGeneration()};
    if (m_inputs != inputs) {
        m_laidOut = TextMeasurer::shared().layout(text, font, maxWidth, maxLines);
        m_shaped.reset();
        m_inputs = std::move(inputs);
    }
    return m_laidOut;
}

void KeptTextLayout::draw(QPainter &painter, const QRectF &box, const QColor &color,
                          HorizontalAlignment alignment) const
{
    // Before the first layout() call there is nothing to draw.
    if (!m_inputs) return;
    if (!m_shaped) m_shaped.emplace(m_laidOut, m_inputs->font);
    m_shaped->draw(painter, box, color, alignment);
}

}  // namespace platform
