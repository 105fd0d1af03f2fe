#pragma once

#include <QColor>
#include <QString>

#include "platform/ui/KeptTextLayout.h"
#include "platform/ui/View.h"
#include "platform/text/Alignment.h"
#include "platform/text/Font.h"

namespace platform {

// What the display text views share: a text in one font, colour and alignment, repainted on change,
// and its layout kept between paints. How the text is laid out is the subclass's.
class StyledTextView : public View {
public:
    QString text() const;
    void setText(const QString &text);
    Font font() const;
    void setFont(const Font &font);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    HorizontalAlignment textAlignment() const;
    void setTextAlignment(HorizontalAlignment alignment);

protected:
    StyledTextView(const QRectF &frame, const Font &font);

    // The text laid out in `maxWidth` with at most `maxLines` lines (0: all), kept until one of those,
    // the text or the font changes.
    const LaidOutText &keptLayout(double maxWidth, int maxLines) const;
    // Draws the layout keptLayout() gave last from `box`'s top, in the text colour and alignment.
    void drawKeptLayout(QPainter &painter, const QRectF &box) const;

private:
    KeptTextLayout m_layout;
    QString m_text;
    Font m_font;
    QColor m_textColor = Qt::black;
    HorizontalAlignment m_alignment = HorizontalAlignment::Left;
};

}  // namespace platform
