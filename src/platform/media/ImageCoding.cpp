/*
 * Converts pictures for uploading or sharing. The two encoders both go through encode(), which
 * saves the pixels into an in-memory buffer. The resizers each build a new Image at scale 1, and
 * scaledToFit() works out the fitted size and then hands it to scaled(). A null picture gives
 * empty bytes or a null Image throughout.
 */
#include "platform/media/ImageCoding.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

namespace platform::imagecoding {
namespace {

QByteArray encode(const Image &image, const char *format, int quality)
{
    if (image.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.pixels().save(&buffer, format, quality) ? bytes : QByteArray();
}

}  // namespace

QByteArray jpegData(const Image &image, double quality)
{
    // A quality of 0.734 becomes 73, and 1.4 is clamped to 1.0 and becomes 100.
    return encode(image, "JPEG", static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
}

QByteArray pngData(const Image &image) { return encode(image, "PNG", -1); }

Image scaled(const Image &image, const QSizeF &size)
{
    const QSize pixels = size.toSize();
    if (image.isNull() || pixels.isEmpty()) {
        return Image();
    }
    return Image(image.pixels().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 1.0);
}

Image scaledToFit(const Image &image, const QSizeF &box)
{
    if (image.isNull() || box.isEmpty()) {
        return Image();
    }
    // A 400x200 picture in a 100x100 box becomes 100x50.
    return scaled(image, image.size().scaled(box, Qt::KeepAspectRatio));
}

Image croppedToSquare(const Image &image)
{
    if (image.isNull()) {
        return Image();
    }
    const QImage &pixels = image.pixels();
    const int side = std::min(pixels.width(), pixels.height());
    // For 301x200 the side is 200, and the crop starts at x = 101 / 2 = 50, y = 0.
    return Image(pixels.copy((pixels.width() - side) / 2, (pixels.height() - side) / 2, side, side),
                 image.scale());
}

}  // namespace platform::imagecoding
