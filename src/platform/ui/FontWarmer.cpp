#include "platform/ui/FontWarmer.h"

#include <QImage>
#include <QPainter>

#include <cmath>

#include "platform/text/ShapedText.h"
#include "platform/text/TextMeasurer.h"

namespace platform {

void FontWarmer::warm(const QString &text, const std::vector<Font> &fonts)
{
    for (const Font &font : fonts) {
        const LaidOutText laidOut = TextMeasurer::shared().layout(text, font, 0, 1);
        const QSizeF size = laidOut.size();
        // Large enough to hold the text: glyphs drawn outside a picture might not be rendered at all.
        QImage scratch(int(std::ceil(size.width())) + 1, int(std::ceil(size.height())) + 1,
                       QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        ShapedText(laidOut, font).draw(painter, QRectF(scratch.rect()), Qt::black, HorizontalAlignment::Left);
    }
}

}  // namespace platform
