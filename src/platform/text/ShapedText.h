#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QRectF>

#include <vector>

#include "platform/text/Alignment.h"
#include "platform/text/Font.h"
#include "platform/text/TextMeasurer.h"

class QPainter;

namespace platform {

// Laid-out lines with their glyphs shaped once, to be drawn as often as needed: drawing a text from its
// characters shapes it anew each time, which costs more than putting its glyphs on the screen.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(const LaidOutText &text, const Font &font);

    // Draws the lines from box.top() down, each placed across the box by `alignment`, each baseline
    // `ascent` below its line's top, as LaidOutText::draw describes.
    void draw(QPainter &painter, const QRectF &box, const QColor &color, HorizontalAlignment alignment) const;

private:
    struct Line {
        QList<QGlyphRun> glyphs;  // placed with the baseline at `baseline`
        double baseline = 0;
        double width = 0;  // as the measurer measured it
    };

    std::vector<Line> m_lines;
    double m_lineHeight = 0;
    double m_ascent = 0;
};

}  // namespace platform
