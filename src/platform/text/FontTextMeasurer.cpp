/*
 * Measures with Qt's metrics, keeping one QFont and QFontMetricsF per size and weight and the
 * widths of texts measured lately. wrap keeps paragraphs that fit whole and hands the others to
 * QTextLayout, whose lines are cut back out of the paragraph.
 */
#include "platform/text/FontTextMeasurer.h"

#include <QTextLayout>

#include <cmath>

namespace platform {
namespace {

// Only trailing whitespace goes, so a line keeps its leading indentation.
QString trimmedRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

}  // namespace

const FontTextMeasurer::Face &FontTextMeasurer::face(const Font &font) const
{
    const auto key = std::make_pair(font.size(), font.isBold());
    auto it = m_faces.find(key);
    if (it == m_faces.end()) {
        const QFont qfont = font.toQFont();
        // std::map never moves its elements, so returned references stay valid as more faces are
        // added.
        it = m_faces.emplace(key, Face{qfont, QFontMetricsF(qfont)}).first;
    }
    return it->second;
}

double FontTextMeasurer::width(const QString &line, const Font &font) const
{
    TextInFont key{line, font};
    // The cached double belongs to QCache, which may delete it once more than kKeptWidths texts
    // are kept; the value is copied out at once.
    if (const double *kept = m_widths.object(key)) return *kept;
    const double width = face(font).metrics.horizontalAdvance(line);
    m_widths.insert(std::move(key), new double(width));
    return width;
}

double FontTextMeasurer::lineHeight(const Font &font) const { return face(font).metrics.lineSpacing(); }

double FontTextMeasurer::ascent(const Font &font) const { return face(font).metrics.ascent(); }

std::vector<QString> FontTextMeasurer::wrap(const QString &text, const Font &font, double maxWidth) const
{
    std::vector<QString> lines;
    if (text.isEmpty()) return lines;
    // Zero, negative or infinite widths mean no limit, as in the base wrap.
    const bool unlimited = maxWidth <= 0 || std::isinf(maxWidth);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        // A paragraph that fits stays whole, whatever rounding the line breaker would do at the edge.
        if (paragraph.isEmpty() || unlimited || width(paragraph, font) <= maxWidth) {
            lines.push_back(trimmedRight(paragraph));
            continue;
        }
        QTextLayout layout(paragraph, face(font).font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // QTextLayout decides how much of the paragraph a line of maxWidth takes; textStart
            // and textLength slice that piece out of the paragraph.
            line.setLineWidth(maxWidth);
            lines.push_back(trimmedRight(paragraph.mid(line.textStart(), line.textLength())));
        }
        layout.endLayout();
    }
    return lines;
}

}  // namespace platform
