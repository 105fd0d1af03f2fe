/*
 * Lays out and draws a StyledTextView's text inside container insets, clipped to its bounds. Lines
 * are as wide as the bounds less the left and right insets and one line fragment padding on each
 * side, never narrower than 1.
 */
#include "platform/ui/TextView.h"

#include <cmath>

namespace platform {

TextView::TextView(const QRectF &frame) : StyledTextView(frame, Font::system(kDefaultFontSize))
{
    setClipsToBounds(true);
}

EdgeInsets TextView::textContainerInset() const { return m_insets; }

void TextView::setTextContainerInset(const EdgeInsets &insets)
{
    m_insets = insets;
    setNeedsDisplay();
}

double TextView::lineWidthIn(double width) const
{
    const double lineWidth = width - m_insets.left - m_insets.right - 2 * kLineFragmentPadding;
    // With no room at all the text still breaks character by character rather than not at all.
    return std::max(lineWidth, 1.0);
}

LaidOutText TextView::laidOutText() const { return keptLayout(lineWidthIn(bounds().width()), 0); }

QSizeF TextView::contentSize() const { return sizeThatFits(bounds().size()); }

QSizeF TextView::sizeThatFits(const QSizeF &size) const
{
    const double textHeight =
        TextMeasurer::shared().layout(text(), font(), lineWidthIn(size.width())).size().height();
    // Height is rounded up after adding the vertical insets: text 40.2 high with insets 8 and 8
    // gives 57. The width asked for comes back unchanged.
    return QSizeF(size.width(), std::ceil(textHeight + m_insets.top + m_insets.bottom));
}

void TextView::draw(QPainter &painter) const
{
    const QRectF box = m_insets.inset(bounds()).adjusted(kLineFragmentPadding, 0, -kLineFragmentPadding, 0);
    // Brings the kept layout up to date for the current width before it is drawn into the inset,
    // padded box.
    keptLayout(lineWidthIn(bounds().width()), 0);
    drawKeptLayout(painter, box);
}

}  // namespace platform
