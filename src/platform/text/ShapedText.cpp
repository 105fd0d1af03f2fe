#include "platform/text/ShapedText.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QTextLayout>

namespace platform {
namespace {

struct Shape {
    QList<QGlyphRun> glyphs;
    double baseline = 0;
};

// How many shaped lines are kept: a few screens' worth.
constexpr qsizetype kKeptShapes = 1000;

// One line of text in one font, shaped by Qt, from the lines shaped lately when it is among them: a
// screen made anew (a sheet opened again, a row given its record again) draws the texts it drew
// before, and shaping them is most of what drawing a text costs.
Shape shapeOf(const QString &text, const Font &font)
{
    thread_local QCache<TextInFont, Shape> kept = [] {
        // The glyphs hold their font: they go while the application, and Qt's fonts with it, are whole.
        if (QCoreApplication::instance()) qAddPostRoutine([] { kept.clear(); });
        return QCache<TextInFont, Shape>(kKeptShapes);
    }();
    TextInFont key{text, font};
    if (const Shape *shape = kept.object(key)) return *shape;
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, font.toQFont());
    layout.setTextOption(oneLine);
    layout.beginLayout();
    const QTextLine laidOut = layout.createLine();
    layout.endLayout();
    auto *shape = new Shape{layout.glyphRuns(), laidOut.ascent()};
    const Shape copy = *shape;
    kept.insert(std::move(key), shape);
    return copy;
}

}  // namespace

ShapedText::ShapedText(const LaidOutText &text, const Font &font)
    : m_lineHeight(text.lineHeight), m_ascent(text.ascent)
{
    for (const TextLine &line : text.lines) {
        Line shaped;
        shaped.width = line.width;
        if (!line.text.isEmpty()) {
            const Shape shape = shapeOf(line.text, font);
            shaped.glyphs = shape.glyphs;
            shaped.baseline = shape.baseline;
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
