/*
 * Holds the text, font, colour and alignment that display text views share, and asks for a repaint
 * whenever one of them is set. Layout and drawing go through one KeptTextLayout: a subclass calls
 * keptLayout() for the width and line limit it paints in, then drawKeptLayout() to draw that same
 * result.
 */
#include "platform/ui/StyledTextView.h"

namespace platform {

StyledTextView::StyledTextView(const QRectF &frame, const Font &font) : View(frame), m_font(font) {}

QString StyledTextView::text() const { return m_text; }

void StyledTextView::setText(const QString &text)
{
    m_text = text;
    // The new value is not compared with the old one, so setting an equal text still repaints.
    setNeedsDisplay();
}

Font StyledTextView::font() const { return m_font; }

void StyledTextView::setFont(const Font &font)
{
    m_font = font;
    setNeedsDisplay();
}

QColor StyledTextView::textColor() const { return m_textColor; }

void StyledTextView::setTextColor(const QColor &color)
{
    m_textColor = color;
    setNeedsDisplay();
}

HorizontalAlignment StyledTextView::textAlignment() const { return m_alignment; }

void StyledTextView::setTextAlignment(HorizontalAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay();
}

const LaidOutText &StyledTextView::keptLayout(double maxWidth, int maxLines) const
{
    // Text, font, width and line limit are passed on every call, so the layout object can tell
    // when any of them differs from last time.
    return m_layout.layout(m_text, m_font, maxWidth, maxLines);
}

void StyledTextView::drawKeptLayout(QPainter &painter, const QRectF &box) const
{
    m_layout.draw(painter, box, m_textColor, m_alignment);
}

}  // namespace platform
