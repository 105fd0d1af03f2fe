#pragma once

#include <QColor>
#include <QString>

#include "platform/ui/Alignment.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/View.h"

namespace platform {

// A block of text for display, as the phone's text view shows it: wrapped from the top, inside the
// text container's insets (8 points above and below by default) and a 5-point line padding on each
// side, in the 12-point system font; clipped to the bounds. It takes touches (screens that lay it over
// a row switch that off), but offers no editing: EditableTextView does.
class TextView : public View {
public:
    static constexpr EdgeInsets kDefaultContainerInset{8, 0, 8, 0};
    static constexpr double kLineFragmentPadding = 5;
    static constexpr double kDefaultFontSize = 12;

    explicit TextView(const QRectF &frame = QRectF());

    QString text() const;
    void setText(const QString &text);
    Font font() const;
    void setFont(const Font &font);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    HorizontalAlignment textAlignment() const;
    void setTextAlignment(HorizontalAlignment alignment);
    EdgeInsets textContainerInset() const;
    void setTextContainerInset(const EdgeInsets &insets);

    // The text's lines in the current width.
    LaidOutText laidOutText() const;
    // The current width by the height of the text with its insets.
    QSizeF contentSize() const;
    // size.width() by the height the text needs in it.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void draw(QPainter &painter) const override;

private:
    LaidOutText layoutIn(double width) const;

    QString m_text;
    Font m_font = Font::system(kDefaultFontSize);
    QColor m_textColor = Qt::black;
    HorizontalAlignment m_alignment = HorizontalAlignment::Left;
    EdgeInsets m_insets = kDefaultContainerInset;
};

}  // namespace platform
