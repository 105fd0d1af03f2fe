#include "person-centre/UploadedPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "server/SlowWork.h"

namespace {

struct Format {
    QByteArrayView magic;  // how the file starts
    const char *read;      // as QImageReader names it
    const char *write;     // what the store draws it as
    const char *extension;
    const char *contentType;
};
constexpr Format kFormats[] = {{"\xFF\xD8\xFF", "jpeg", "jpeg", "jpg", "image/jpeg"},
                               {"\x89PNG\r\n\x1A\n", "png", "png", "png", "image/png"},
                               {"GIF87a", "gif", "png", "png", "image/png"},
                               {"GIF89a", "gif", "png", "png", "image/png"}};
constexpr int kJpegQuality = 90;

QString notAPicture() { return QStringLiteral("请上传JPG、PNG或GIF图片"); }

// The format the file's first bytes name; no other decoder ever looks at an upload.
const Format *formatOf(const QByteArray &bytes)
{
    for (const Format &format : kFormats) {
        if (bytes.startsWith(format.magic)) return &format;
    }
    return nullptr;
}

// Reads `bytes` as `format` alone.
class Reading {
public:
    Reading(const QByteArray &bytes, const Format &format)
    {
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        m_reader.setFormat(format.read);
        m_reader.setAutoDetectImageFormat(false);
    }

    QImageReader &reader() { return m_reader; }

private:
    QBuffer m_buffer;
    QImageReader m_reader;
};

// The picture drawn afresh as the store keeps it; empty when it does not decode.
QByteArray draw(const QByteArray &bytes, const Format &format)
{
    Reading reading(bytes, format);
    const QImage picture = reading.reader().read();
    if (picture.isNull()) return {};
    QByteArray drawn;
    QBuffer out(&drawn);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, format.write);
    if (qstrcmp(format.write, "jpeg") == 0) writer.setQuality(kJpegQuality);
    return writer.write(picture) ? drawn : QByteArray();
}

// The format the store takes `bytes` as, read from their size and the picture's header alone; null
// with the reason in *refusal when it does not take them. Whether they decode is known only once they
// are drawn.
const Format *acceptedFormat(const QByteArray &bytes, QString *refusal)
{
    if (bytes.size() > UploadedPicture::kMaxBytes) {
        *refusal = QStringLiteral("图片不能超过%1MB").arg(UploadedPicture::kMaxBytes / 1024 / 1024);
        return nullptr;
    }
    const Format *format = formatOf(bytes);
    if (!format) {
        *refusal = notAPicture();
        return nullptr;
    }
    Reading reading(bytes, *format);
    const QSize size = reading.reader().size();
    if (!size.isValid()) {
        *refusal = notAPicture();
        return nullptr;
    }
    if (size.width() > UploadedPicture::kMaxSide || size.height() > UploadedPicture::kMaxSide) {
        *refusal = QStringLiteral("图片不能超过%1×%1像素").arg(UploadedPicture::kMaxSide);
        return nullptr;
    }
    return format;
}

}  // namespace

std::optional<std::vector<UploadedPicture>> UploadedPicture::drawAll(qint64 userId, const QString &address,
                                                                     const QString &key,
                                                                     const QList<QByteArray> &uploads,
                                                                     QString *refusal)
{
    std::vector<const Format *> formats;
    std::vector<SlowWork::Task> drawing;
    for (const QByteArray &upload : uploads) {
        const Format *format = acceptedFormat(upload, refusal);
        if (!format) return std::nullopt;
        formats.push_back(format);
        drawing.push_back({QStringLiteral("picture:%1:%2").arg(key).arg(drawing.size()),
                           [upload, format] { return QVariant(draw(upload, *format)); }});
    }
    const std::optional<QVariantList> drawn = SlowWork::pictures({QString::number(userId), address}, drawing);
    if (!drawn) {
        *refusal = QStringLiteral("图片处理繁忙，请稍后再试");
        return std::nullopt;
    }
    std::vector<UploadedPicture> pictures;
    for (qsizetype i = 0; i < uploads.size(); ++i) {
        const QByteArray bytes = (*drawn)[i].toByteArray();
        if (bytes.isEmpty()) {
            *refusal = notAPicture();
            return std::nullopt;
        }
        pictures.push_back({formats[size_t(i)]->extension, formats[size_t(i)]->contentType, bytes});
    }
    return pictures;
}
