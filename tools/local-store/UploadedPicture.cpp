/*
 * Recognises an uploaded picture by letting QImageReader read its type from the bytes. It refuses
 * oversized data or dimensions, then maps the detected format to a known extension and content
 * type.
 */
#include "UploadedPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

struct Format {
    const char *name;  // as QImageReader names it
    UploadedPicture type;
};
constexpr Format kFormats[] = {
    {"jpeg", {"jpg", "image/jpeg"}}, {"png", {"png", "image/png"}}, {"gif", {"gif", "image/gif"}}};

}  // namespace

std::optional<UploadedPicture> UploadedPicture::of(const QByteArray &bytes)
{
    if (bytes.size() > kMaxBytes) return std::nullopt;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    // The size comes from the header, so a 5000×10 picture is refused before read() decodes the
    // whole image.
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide || reader.read().isNull())
        return std::nullopt;
    for (const Format &known : kFormats) {
        if (format == known.name) return known.type;
    }
    return std::nullopt;
}
