#include "person-centre/UploadedPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace {

struct Format {
    const char *read;   // as QImageReader names it
    const char *write;  // what the store draws it as
    const char *extension;
    const char *contentType;
};
constexpr Format kFormats[] = {{"jpeg", "jpeg", "jpg", "image/jpeg"},
                               {"png", "png", "png", "image/png"},
                               {"gif", "png", "png", "image/png"}};
constexpr int kJpegQuality = 90;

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
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide) return std::nullopt;
    const Format *known = nullptr;
    for (const Format &candidate : kFormats) {
        if (format == candidate.read) known = &candidate;
    }
    const QImage picture = known ? reader.read() : QImage();
    if (picture.isNull()) return std::nullopt;

    QByteArray drawn;
    QBuffer out(&drawn);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, known->write);
    if (qstrcmp(known->write, "jpeg") == 0) writer.setQuality(kJpegQuality);
    if (!writer.write(picture)) return std::nullopt;
    return UploadedPicture{known->extension, known->contentType, drawn};
}
