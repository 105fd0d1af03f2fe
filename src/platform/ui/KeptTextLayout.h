#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

#include "platform/text/Alignment.h"
#include "platform/text/Font.h"
#include "platform/text/ShapedText.h"
#include "platform/text/TextMeasurer.h"

class QPainter;

namespace platform {

// A view's text laid out by the shared measurer and shaped for drawing, kept until the text, the font,
// the width, the line limit or the measurer changes: a view is painted far more often than its text
// changes, and laying out and shaping cost more than the painting. Main thread only.
class KeptTextLayout {
public:
    // TextMeasurer::shared().layout(text, font, maxWidth, maxLines), made again only when needed.
    const LaidOutText &layout(const QString &text, const Font &font, double maxWidth, int maxLines) const;
    // Draws what layout() gave last, as LaidOutText::draw does, from glyphs shaped once.
    void draw(QPainter &painter, const QRectF &box, const QColor &color, HorizontalAlignment alignment) const;

private:
    struct Inputs {
        QString text;
        Font font;
        double maxWidth = 0;
        int maxLines = 0;
        quint64 measurer = 0;
        bool operator==(const Inputs &other) const = default;
    };

    mutable std::optional<Inputs> m_inputs;
    mutable LaidOutText m_laidOut;
    mutable std::optional<ShapedText> m_shaped;  // made at the first draw
};

}  // namespace platform
