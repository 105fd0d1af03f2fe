#include "platform/media/Image.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <array>
#include <cmath>
#include <vector>

#include "platform/foundation/LogCategories.h"

namespace platform {
namespace {

struct NamedImages {
    QString folder;  // set by the program from where it is installed
    double pixelRatio = 2;
    // Misses are kept too (as null images), so a missing name is looked for and logged once.
    QHash<QString, Image> found;
};

NamedImages &namedImages()
{
    static NamedImages images;
    return images;
}

// The file type a name asks for and the name without it or its "@2x" mark: "a@2x.png" -> ("a", "png").
std::pair<QString, QString> splitName(const QString &name)
{
    static const std::array<QString, 3> types{QStringLiteral("png"), QStringLiteral("jpg"),
                                              QStringLiteral("jpeg")};
    QString base = name;
    QString type = types[0];
    for (const QString &candidate : types) {
        const QString suffix = u'.' + candidate;
        if (base.endsWith(suffix, Qt::CaseInsensitive)) {
            base.chop(suffix.size());
            type = candidate;
            break;
        }
    }
    if (base.endsWith(QStringLiteral("@2x"))) {
        base.chop(3);
    }
    return {base, type};
}

// The files a name finds, the "@2x" one first.
std::vector<std::pair<QString, double>> filesNamed(const QString &folder, const QString &name)
{
    const auto [base, type] = splitName(name);
    const QDir dir(folder);
    std::vector<std::pair<QString, double>> files;
    for (const double scale : {2.0, 1.0}) {
        const QString file =
            dir.filePath(base + (scale == 2.0 ? QStringLiteral("@2x.") : QStringLiteral(".")) + type);
        if (QFileInfo::exists(file)) files.emplace_back(file, scale);
    }
    return files;
}

// Reads the picture with no more pixels than showing it in `shown` with `fit` needs, and never with
// more than it has. The pixels come in one of the two forms the painter draws as they are (premultiplied
// when they have an alpha channel): drawing any other form converts the whole picture on every paint.
QImage readFitting(QImageReader &reader, const QSize &shown, Qt::AspectRatioMode fit)
{
    const QSize natural = reader.size();
    if (natural.isValid() && !shown.isEmpty()) {
        const QSize fitting = natural.scaled(shown, fit).boundedTo(natural);
        if (fitting != natural && !fitting.isEmpty()) reader.setScaledSize(fitting);
    }
    QImage pixels = reader.read();
    const QImage::Format drawn =
        pixels.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (!pixels.isNull() && pixels.format() != drawn) pixels.convertTo(drawn);
    return pixels;
}

bool gaveNothing(const QImage &pixels) { return pixels.isNull(); }
bool gaveNothing(const QSize &size) { return !size.isValid(); }

// What `read` gives from `file` read as the type its name says, or, when that gives nothing, read as
// the type its contents say. Finding the type by the contents loads every image format plugin and the
// libraries they link, which the first frame would wait for.
template <typename Read>
auto readNamedFile(const QString &file, Read read)
{
    QImageReader typed(file, QFileInfo(file).suffix().toLower().toLatin1());
    typed.setAutoDetectImageFormat(false);
    auto result = read(typed);
    if (!gaveNothing(result)) return result;
    QImageReader byContents(file);
    return read(byContents);
}

QSize sizeOfNamedFile(const QString &file)
{
    return readNamedFile(file, [](QImageReader &reader) { return reader.size(); });
}

// The pixels the picture of `files` (the first one's size in points) takes on a screen of `ratio`.
QSize pixelsOnScreen(const std::vector<std::pair<QString, double>> &files, double ratio)
{
    if (files.empty()) return {};
    const auto &[file, scale] = files.front();
    const QSize natural = sizeOfNamedFile(file);
    const QSizeF onScreen = QSizeF(natural) / scale * ratio;
    return QSize(int(std::ceil(onScreen.width())), int(std::ceil(onScreen.height())));
}

// The first of `files` that is a picture, read for `shown` pixels (all of them when empty).
Image load(const std::vector<std::pair<QString, double>> &files, const QString &name, const QSize &shown)
{
    for (const auto &[file, scale] : files) {
        QSizeF points;
        QImage pixels = readNamedFile(file, [&](QImageReader &reader) {
            points = QSizeF(reader.size()) / scale;
            return readFitting(reader, shown, Qt::IgnoreAspectRatio);
        });
        if (!pixels.isNull()) {
            return Image(std::move(pixels), points);
        }
        qCWarning(logs::media) << "image resource is not a picture:" << file;
    }
    qCWarning(logs::media) << "no image resource named" << name << "in" << namedImages().folder;
    return Image();
}

}  // namespace

// Pictures drawn at another size than their pixels' keep the scaled pixels of their last two sizes,
// enough for a picture shown in two places at once.
struct Image::ScaledCopies {
    std::array<QImage, 2> recent;
};

Image::Image(QImage pixels, double scale) : Image(pixels, QSizeF(pixels.size()) / (scale > 0 ? scale : 1.0))
{
}

Image::Image(QImage pixels, const QSizeF &size)
    : m_pixels(std::move(pixels)),
      m_size(size.isValid() ? size : QSizeF(m_pixels.size())),
      m_scaledCopies(m_pixels.isNull() ? nullptr : std::make_shared<ScaledCopies>())
{
    // The size in points is ours to keep. Qt reads an "@2x" file with a pixel ratio of 2, and would
    // then draw its pixels at half the size they are placed at.
    m_pixels.setDevicePixelRatio(1);
}

Image Image::named(const QString &name) { return named(name, QSizeF()); }

Image Image::named(const QString &name, const QSizeF &shown)
{
    NamedImages &images = namedImages();
    const QString key =
        shown.isEmpty() ? name : QStringLiteral("%1\n%2x%3").arg(name).arg(shown.width()).arg(shown.height());
    const auto known = images.found.constFind(key);
    if (known != images.found.constEnd()) {
        return *known;
    }
    std::vector<std::pair<QString, double>> files = filesNamed(images.folder, name);
    const QSize pixels = shown.isEmpty() ? pixelsOnScreen(files, images.pixelRatio) : shown.toSize();
    // The plain file first when it has pixels enough for the size it is shown at.
    if (!pixels.isEmpty() && files.size() == 2) {
        const QSize plain = sizeOfNamedFile(files.back().first);
        if (plain.width() >= pixels.width() && plain.height() >= pixels.height()) {
            std::swap(files.front(), files.back());
        }
    }
    const Image image = name.isEmpty() ? Image() : load(files, name, pixels);
    images.found.insert(key, image);
    return image;
}

Image Image::fromData(const QByteArray &data, double scale)
{
    const Image whole = fromData(data, QSize(), Qt::IgnoreAspectRatio);
    return whole.isNull() ? Image() : Image(whole.pixels(), scale);
}

Image Image::fromData(const QByteArray &data, const QSize &shown, Qt::AspectRatioMode fit)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize natural = reader.size();
    QImage pixels = readFitting(reader, shown, fit);
    return pixels.isNull() ? Image() : Image(std::move(pixels), QSizeF(natural));
}

QString Image::folder() { return namedImages().folder; }

void Image::setFolder(const QString &path)
{
    NamedImages &images = namedImages();
    images.folder = path;
    images.found.clear();
}

double Image::pixelRatio() { return namedImages().pixelRatio; }

void Image::setPixelRatio(double pixelsPerPoint)
{
    NamedImages &images = namedImages();
    if (pixelsPerPoint <= 0 || pixelsPerPoint == images.pixelRatio) return;
    images.pixelRatio = pixelsPerPoint;
    images.found.clear();
}

QSizeF Image::size() const { return isNull() ? QSizeF() : m_size; }

double Image::scale() const
{
    return isNull() || m_size.width() <= 0 ? 1.0 : m_pixels.width() / m_size.width();
}

void Image::draw(QPainter &painter, const QRectF &target) const
{
    if (isNull() || target.isEmpty()) {
        return;
    }
    const QTransform device = painter.deviceTransform();
    const QRect onDevice = device.mapRect(target).toRect();
    // Moved and scaled only (not mirrored): the pixels go onto the device's pixel grid as they are, so
    // that drawing them is a copy.
    if (device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0 && !onDevice.isEmpty()) {
        const QTransform world = painter.worldTransform();
        painter.setWorldTransform(device.inverted() * world);  // device coordinates
        painter.drawImage(onDevice.topLeft(), pixelsAt(onDevice.size()));
        painter.setWorldTransform(world);
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, m_pixels, QRectF(m_pixels.rect()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

const QImage &Image::pixelsAt(const QSize &size) const
{
    if (m_pixels.size() == size) {
        return m_pixels;
    }
    std::array<QImage, 2> &recent = m_scaledCopies->recent;
    if (recent[1].size() == size) {
        std::swap(recent[0], recent[1]);
    } else if (recent[0].size() != size) {
        recent[1] = std::move(recent[0]);
        recent[0] = m_pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return recent[0];
}

}  // namespace platform
