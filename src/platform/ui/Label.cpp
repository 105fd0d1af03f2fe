/*
 * Lays a label's text out against its bounds: shownLayout caps the line count by what the height
 * holds and takes the kept layout for the current width. Both laidOutText and draw go through it,
 * so the lines reported are the lines drawn.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace platform {

Label::Label(const QRectF &frame) : StyledTextView(frame, Font()) { setUserInteractionEnabled(false); }

int Label::numberOfLines() const { return m_numberOfLines; }

void Label::setNumberOfLines(int lines)
{
    // Negative counts become 0, which sets no limit of its own, only the one from the bounds'
    // height.
    m_numberOfLines = std::max(0, lines);
    setNeedsDisplay();
}

LaidOutText Label::laidOutText() const { return shownLayout(); }

const LaidOutText &Label::shownLayout() const
{
    const int fitting = TextMeasurer::shared().linesFitting(bounds().height(), font());
    const int maxLines = m_numberOfLines == 0 ? fitting : std::min(m_numberOfLines, fitting);
    return keptLayout(bounds().width(), maxLines);
}

QSizeF Label::sizeThatFits(const QSizeF &size) const
{
    // A width of 0 lets a one-line label measure its whole text unwrapped.
    const double width = m_numberOfLines == 1 ? 0 : size.width();
    const QSizeF fit = TextMeasurer::shared().layout(text(), font(), width, m_numberOfLines).size();
    return QSizeF(std::ceil(fit.width()), std::ceil(fit.height()));
}

void Label::draw(QPainter &painter) const
{
    QRectF box = bounds();
    // Moves the top down by half the unused height: bounds 44 high and a layout 20 high start the
    // text 12 points down.
    box.setTop(box.top() + (box.height() - shownLayout().size().height()) / 2);
    drawKeptLayout(painter, box);
}

}  // namespace platform
