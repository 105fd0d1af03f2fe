#pragma once

#include "platform/ui/EdgeInsets.h"
#include "platform/ui/StyledTextView.h"
#include "platform/text/TextMeasurer.h"

namespace platform {

// A block of text for display, as the phone's text view shows it: wrapped from the top, inside the
// text container's insets (8 points above and below by default) and a 5-point line padding on each
// side, in the 12-point system font; clipped to the bounds. It takes touches (screens that lay it over
// a row switch that off), but offers no editing: EditableTextView does.
class TextView : public StyledTextView {
public:
    static constexpr EdgeInsets kDefaultContainerInset{8, 0, 8, 0};
    static constexpr double kLineFragmentPadding = 5;
    static constexpr double kDefaultFontSize = 12;

    explicit TextView(const QRectF &frame = QRectF());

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
    // The width of the lines in a view `width` wide.
    double lineWidthIn(double width) const;

    EdgeInsets m_insets = kDefaultContainerInset;
};

}  // namespace platform
