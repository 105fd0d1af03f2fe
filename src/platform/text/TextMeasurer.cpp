/*
 * Holds the shared measurer in a slot that setShared replaces and counts, and the line breaking
 * and layout every measurer inherits. wrap grows each line one character at a time, measured with
 * the subclass's width, and steps back to the last break. layout cuts the lines to maxLines and
 * fits an ellipsis on the last; boundingSize and linesFitting turn a box height into a line count.
 */
#include "platform/text/TextMeasurer.h"

#include <QChar>

#include <algorithm>
#include <cmath>

#include "platform/text/FontTextMeasurer.h"
#include "platform/text/ShapedText.h"

namespace platform {
namespace {

std::shared_ptr<TextMeasurer> &sharedSlot()
{
    // A function-local static, so the slot exists before its first use from shared() or setShared.
    static std::shared_ptr<TextMeasurer> measurer = std::make_shared<FontTextMeasurer>();
    return measurer;
}

quint64 replacements = 0;  // of the shared measurer

// Lines may break after a space and on either side of a Chinese (or other wide-script) character.
bool canBreakBefore(const QString &text, qsizetype i)
{
    const QChar before = text.at(i - 1);
    const QChar after = text.at(i);
    // A break needs a space before it or a wide character on either side: in "ab c" one may fall
    // before 'c', none between 'a' and 'b'.
    return before.isSpace() || before.unicode() >= 0x2E80 || after.unicode() >= 0x2E80;
}

QString trimmedRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    return text.left(end);
}

qsizetype skipSpaces(const QString &text, qsizetype i)
{
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    return i;
}

}  // namespace

QSizeF LaidOutText::size() const
{
    double widest = 0;
    for (const TextLine &line : lines) widest = std::max(widest, line.width);
    // The height counts every line, the empty ones from blank paragraphs included.
    return QSizeF(widest, lineHeight * static_cast<double>(lines.size()));
}

void LaidOutText::draw(QPainter &painter, const QRectF &box, const Font &font, const QColor &color,
                       HorizontalAlignment alignment) const
{
    // A ShapedText is built on each call; shapeOf's cache keeps repeated draws of the same lines
    // from shaping them again.
    ShapedText(*this, font).draw(painter, box, color, alignment);
}

TextMeasurer::~TextMeasurer() = default;

TextMeasurer &TextMeasurer::shared() { return *sharedSlot(); }

void TextMeasurer::setShared(std::shared_ptr<TextMeasurer> measurer)
{
    // Null puts a new font measurer in place; the counter rises on every call, null included.
    sharedSlot() = measurer ? std::move(measurer) : std::make_shared<FontTextMeasurer>();
    ++replacements;
}

quint64 TextMeasurer::sharedGeneration() { return replacements; }

std::vector<QString> TextMeasurer::wrap(const QString &text, const Font &font, double maxWidth) const
{
    std::vector<QString> lines;
    if (text.isEmpty()) return lines;
    const bool unlimited = maxWidth <= 0 || std::isinf(maxWidth);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        qsizetype start = 0;
        if (unlimited || paragraph.isEmpty()) {
            lines.push_back(trimmedRight(paragraph));
            continue;
        }
        while (start < paragraph.size()) {
            qsizetype end = start;  // the longest piece that fits ends here
            qsizetype lastBreak = -1;
            for (qsizetype i = start + 1; i <= paragraph.size(); ++i) {
                // Trailing spaces are trimmed before measuring, so spaces at a line's end never
                // push it past maxWidth.
                if (width(trimmedRight(paragraph.mid(start, i - start)), font) > maxWidth) break;
                end = i;
                if (i < paragraph.size() && canBreakBefore(paragraph, i)) lastBreak = i;
            }
            // Fixed metrics, 10-point font, maxWidth 30, "ab cd": "ab " measures as "ab" (20) and
            // sets lastBreak to 3; "ab c" (40) stops the scan, so the line is "ab" and the next
            // one starts at 'c'.
            if (end < paragraph.size()) {
                if (end == start)
                    end = start + 1;  // not even one character fits: it gets a line of its own
                else if (lastBreak > start)
                    end = lastBreak;
            }
            lines.push_back(trimmedRight(paragraph.mid(start, end - start)));
            // Only plain spaces are skipped at the next line's start; other whitespace begins it.
            start = skipSpaces(paragraph, end);
        }
    }
    return lines;
}

LaidOutText TextMeasurer::layout(const QString &text, const Font &font, double maxWidth, int maxLines) const
{
    LaidOutText result;
    result.lineHeight = lineHeight(font);
    result.ascent = ascent(font);
    std::vector<QString> lines = wrap(text, font, maxWidth);
    // With fixed metrics, maxWidth 30 and last line "abc": "abc…" is 40, so one character is
    // chopped and "ab…" (30) ends the text; a maxWidth of 0 or less skips the chopping.
    if (maxLines > 0 && lines.size() > static_cast<std::size_t>(maxLines)) {
        lines.resize(static_cast<std::size_t>(maxLines));
        result.truncated = true;
        const QString ellipsis(QChar{kEllipsis});
        QString &last = lines.back();
        while (!last.isEmpty() && maxWidth > 0 && width(last + ellipsis, font) > maxWidth) last.chop(1);
        last = trimmedRight(last) + ellipsis;
    }
    for (const QString &line : lines) result.lines.push_back(TextLine{line, width(line, font)});
    return result;
}

QSizeF TextMeasurer::boundingSize(const QString &text, const Font &font, const QSizeF &bound,
                                  bool truncateLastVisibleLine) const
{
    // Without truncation maxLines is 0, so the bound's height is ignored and every line counts.
    const int maxLines = truncateLastVisibleLine ? linesFitting(bound.height(), font) : 0;
    return layout(text, font, bound.width(), maxLines).size();
}

// With fixed metrics at size 10 (line height 12): height 36 gives 3 lines, height 11 gives 0 and
// is raised to 1.
int TextMeasurer::linesFitting(double height, const Font &font) const
{
    // A hair of tolerance: a height computed as n lines must hold n lines.
    return std::max(1, static_cast<int>(std::floor(height / lineHeight(font) + 1e-6)));
}

}  // namespace platform
