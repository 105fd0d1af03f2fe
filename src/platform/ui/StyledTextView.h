#pragma once

#include <QColor>
#include <QString>

#include "platform/ui/Alignment.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"

namespace platform {

// What the display text views share: a text in one font, colour and alignment, repainted on change.
// How the text is laid out is the subclass's.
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

private:
    QString m_text;
    Font m_font;
    QColor m_textColor = Qt::black;
    HorizontalAlignment m_alignment = HorizontalAlignment::Left;
};

}  // namespace platform
