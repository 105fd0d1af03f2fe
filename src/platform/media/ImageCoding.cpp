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

}  // namespace platform::imagecoding
