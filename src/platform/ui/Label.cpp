#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace platform {

Label::Label(const QRectF &frame) : View(frame) { setUserInteractionEnabled(false); }

QString Label::text() const { return m_text; }

void Label::setText(const QString &text)
{
    m_text = text;
    setNeedsDisplay();
}

Font Label::font() const { return m_font; }

void Label::setFont(const Font &font)
{
    m_font = font;
    setNeedsDisplay();
}

QColor Label::textColor() const { return m_textColor; }

void Label::setTextColor(const QColor &color)
{
    m_textColor = color;
    setNeedsDisplay();
}

HorizontalAlignment Label::textAlignment() const { return m_alignment; }

void Label::setTextAlignment(HorizontalAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay();
}

int Label::numberOfLines() const { return m_numberOfLines; }

void Label::setNumberOfLines(int lines)
{
    m_numberOfLines = std::max(0, lines);
    setNeedsDisplay();
}

LaidOutText Label::laidOutText() const
{
    const TextMeasurer &measurer = TextMeasurer::shared();
    const int fitting = measurer.linesFitting(bounds().height(), m_font);
    const int maxLines = m_numberOfLines == 0 ? fitting : std::min(m_numberOfLines, fitting);
    return measurer.layout(m_text, m_font, bounds().width(), maxLines);
}

QSizeF Label::sizeThatFits(const QSizeF &size) const
{
    const double width = m_numberOfLines == 1 ? 0 : size.width();
    const QSizeF fit = TextMeasurer::shared().layout(m_text, m_font, width, m_numberOfLines).size();
    return QSizeF(std::ceil(fit.width()), std::ceil(fit.height()));
}

void Label::draw(QPainter &painter) const
{
    const LaidOutText text = laidOutText();
    QRectF box = bounds();
    box.setTop(box.top() + (box.height() - text.size().height()) / 2);
    text.draw(painter, box, m_font, m_textColor, m_alignment);
}

}  // namespace platform
