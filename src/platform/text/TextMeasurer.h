#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

#include "platform/text/Alignment.h"
#include "platform/text/Font.h"

namespace platform {

struct TextLine {
    QString text;
    double width = 0;
};

// Text broken into lines, as the measurer lays it out and views draw it: line i has its top at
// i × lineHeight and its baseline `ascent` below that.
struct LaidOutText {
    std::vector<TextLine> lines;
    double lineHeight = 0;
    double ascent = 0;
    bool truncated = false;  // text was left out and the last line ends in the ellipsis

    // The widest line by all the lines' height; (0, 0) for no lines.
    QSizeF size() const;
    // Draws the lines from box.top() down, each placed across the box by `alignment`.
    void draw(QPainter &painter, const QRectF &box, const Font &font, const QColor &color,
              HorizontalAlignment alignment) const;
};

// Measures and breaks text. Layout and drawing use the same measurer, shared(), so what a label
// measures is what it draws. The shared one measures with the fonts; tests put a FixedTextMeasurer in
// its place so that sizes do not depend on the installed fonts.
class TextMeasurer {
public:
    // Ends the last visible line of text that does not fit: the one-character ellipsis the phone's
    // labels end with, U+2026.
    static constexpr char16_t kEllipsis = u'\u2026';

    virtual ~TextMeasurer();

    static TextMeasurer &shared();
    // Replaces the shared measurer; nullptr puts the font measurer back.
    static void setShared(std::shared_ptr<TextMeasurer> measurer);
    // Counts the replacements, so that what was measured with an earlier measurer can be told apart.
    static quint64 sharedGeneration();

    // The advance of one line of text, without wrapping.
    virtual double width(const QString &line, const Font &font) const = 0;
    // The distance between the tops of two lines, the font's leading included.
    virtual double lineHeight(const Font &font) const = 0;
    virtual double ascent(const Font &font) const = 0;
    // Breaks `text` into lines no wider than `maxWidth` (0 or less: no limit): at each "\n", between
    // words, between Chinese characters, and inside a word too long for a line. Trailing spaces of a
    // line do not count. Empty text gives no lines.
    virtual std::vector<QString> wrap(const QString &text, const Font &font, double maxWidth) const;

    // The lines of `text` in `maxWidth`, at most `maxLines` of them (0: all). When text is left over, the
    // last line keeps what fits before the ellipsis.
    LaidOutText layout(const QString &text, const Font &font, double maxWidth, int maxLines = 0) const;
    // The size of `text` wrapped in bound.width() (the phone's bounding rectangle with the "line
    // fragment origin" and "font leading" options); with truncateLastVisibleLine only the lines that fit
    // in bound.height() count and the last of them is cut with the ellipsis.
    QSizeF boundingSize(const QString &text, const Font &font, const QSizeF &bound,
                        bool truncateLastVisibleLine = false) const;
    // How many lines of `font` fit in `height` (at least 1).
    int linesFitting(double height, const Font &font) const;
};

}  // namespace platform
