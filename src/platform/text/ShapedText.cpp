#include "platform/text/ShapedText.h"

#include <QPainter>
#include <QTextLayout>

namespace platform {

ShapedText::ShapedText(const LaidOutText &text, const Font &font)
    : m_lineHeight(text.lineHeight), m_ascent(text.ascent)
{
    const QFont qfont = font.toQFont();
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    for (const TextLine &line : text.lines) {
        Line shaped;
        shaped.width = line.width;
        if (!line.text.isEmpty()) {
            QTextLayout layout(line.text, qfont);
            layout.setTextOption(oneLine);
            layout.beginLayout();
            const QTextLine laidOut = layout.createLine();
            layout.endLayout();
            shaped.glyphs = layout.glyphRuns();
            shaped.baseline = laidOut.ascent();
        }
        m_lines.push_back(std::move(shaped));
    }
}

void ShapedText::draw(QPainter &painter, const QRectF &box, const QColor &color,
                      HorizontalAlignment alignment) const
{
    if (m_lines.empty()) return;
    painter.save();
    painter.setPen(color);
    double top = box.top();
    for (const Line &line : m_lines) {
        double x = box.left();
        if (alignment == HorizontalAlignment::Center) x += (box.width() - line.width) / 2;
        if (alignment == HorizontalAlignment::Right) x += box.width() - line.width;
        const QPointF origin(x, top + m_ascent - line.baseline);
        for (const QGlyphRun &run : line.glyphs) painter.drawGlyphRun(origin, run);
        top += m_lineHeight;
    }
    painter.restore();
}

}  // namespace platform
