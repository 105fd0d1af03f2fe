/*
 * Draws the store's pictures on demand: add records a design for a file name and drops any earlier
 * drawing, and picture draws the design on its first request and keeps the encoded bytes for later
 * ones. Colour and shape come from a hash of the name, so the same name gets the same picture.
 */
#include "media/PictureShop.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

// Only a lower-case ".jpg" ending counts; every other name is encoded as PNG.
bool isJpeg(const QString &fileName) { return fileName.endsWith(QLatin1String(".jpg")); }

void drawShape(QPainter &painter, const QRectF &area, size_t kind)
{
    const QPointF centre = area.center();
    // The shape spans 0.38 of the shorter side either way from the centre, leaving a margin round
    // it.
    const qreal radius = std::min(area.width(), area.height()) * 0.38;
    // The kind picks one of three shapes: a circle, a rounded square or a diamond.
    switch (kind % 3) {
        case 0:
            painter.drawEllipse(centre, radius, radius);
            break;
        case 1:
            painter.drawRoundedRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                                    radius / 4, radius / 4);
            break;
        default:
            painter.drawPolygon(QPolygonF({centre + QPointF(0, -radius), centre + QPointF(radius, 0),
                                           centre + QPointF(0, radius), centre + QPointF(-radius, 0)}));
            break;
    }
}

}  // namespace

void PictureShop::add(const QString &fileName, QSize size, const QString &caption)
{
    m_designs.insert(fileName, {size, caption});
    // Dropping the drawing makes the next request draw the new design, so re-adding a name
    // replaces its picture.
    m_drawn.remove(fileName);
}

QByteArray PictureShop::picture(const QString &fileName, QByteArray *contentType)
{
    const auto design = m_designs.constFind(fileName);
    if (design == m_designs.cend()) return {};
    *contentType = isJpeg(fileName) ? "image/jpeg" : "image/png";
    auto drawn = m_drawn.find(fileName);
    if (drawn == m_drawn.end()) drawn = m_drawn.insert(fileName, draw(fileName, *design));
    return *drawn;
}

QByteArray PictureShop::draw(const QString &fileName, const Design &design)
{
    // The name picks the colour and the shape, so a picture looks the same on every run.
    const size_t hash = qHash(fileName, 0);
    // The hue takes hash % 360 and the shape hash / 360, so the two are picked from different
    // parts of the hash.
    const int hue = int(hash % 360);
    QImage image(design.size, QImage::Format_RGB32);
    // Pale background, a stronger shape and a dark caption, all in the same hue.
    image.fill(QColor::fromHsv(hue, 70, 245));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 120, 215));
    drawShape(painter, QRectF(image.rect()), hash / 360);

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // Font size is the smaller of a seventh of the height and a tenth of the width, at least 12
    // px: 400×300 gives min(42, 40) = 40, 120×80 gives 11, raised to 12.
    font.setPixelSize(std::max(12, std::min(design.size.height() / 7, design.size.width() / 10)));
    painter.setFont(font);
    painter.setPen(QColor::fromHsv(hue, 200, 80));
    // A twelfth of the width on every side, 33 px for a 400 px picture, keeps the wrapped caption
    // off the edges.
    const int margin = design.size.width() / 12;
    painter.drawText(image.rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, design.caption);
    // Painting is ended before the image is encoded, so the saved picture holds all of it.
    painter.end();

    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is saved at quality 85; -1 leaves PNG at its default.
    image.save(&buffer, isJpeg(fileName) ? "JPG" : "PNG", isJpeg(fileName) ? 85 : -1);
    return encoded;
}
