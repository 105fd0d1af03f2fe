#pragma once

#include "platform/ui/StyledTextView.h"
#include "platform/text/TextMeasurer.h"

namespace platform {

// Text in a box, as the phone's label shows it: the 17-point system font in black, one line, clear
// background, no touches. The lines that fit (numberOfLines of them, 0 meaning any number, and never
// more than the bounds' height holds) are centred vertically; text left over ends the last line with
// the ellipsis.
class Label : public StyledTextView {
public:
    explicit Label(const QRectF &frame = QRectF());

    int numberOfLines() const;
    void setNumberOfLines(int lines);

    // The lines as drawn in the current bounds.
    LaidOutText laidOutText() const;

    // One line: the text's width; more lines: wrapped in size.width() (no limit when 0). Whole points.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void draw(QPainter &painter) const override;

private:
    const LaidOutText &shownLayout() const;

    int m_numberOfLines = 1;
};

}  // namespace platform
