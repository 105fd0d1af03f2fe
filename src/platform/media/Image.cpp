#include "platform/media/Image.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>

#include <array>

#include "platform/foundation/LogCategories.h"

namespace platform {
namespace {

struct NamedImages {
    QString folder;  // set by the program from where it is installed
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

Image load(const QString &folder, const QString &name)
{
    const auto [base, type] = splitName(name);
    const QDir dir(folder);
    for (const double scale : {2.0, 1.0}) {
        const QString file =
            dir.filePath(base + (scale == 2.0 ? QStringLiteral("@2x.") : QStringLiteral(".")) + type);
        if (QFileInfo::exists(file)) {
            const QImage pixels(file);
            if (!pixels.isNull()) {
                return Image(pixels, scale);
            }
            qCWarning(logs::media) << "image resource is not a picture:" << file;
        }
    }
    qCWarning(logs::media) << "no image resource named" << name << "in" << folder;
    return Image();
}

}  // namespace

Image::Image(QImage pixels, double scale) : m_pixels(std::move(pixels)), m_scale(scale > 0 ? scale : 1.0) {}

Image Image::named(const QString &name)
{
    NamedImages &images = namedImages();
    const auto known = images.found.constFind(name);
    if (known != images.found.constEnd()) {
        return *known;
    }
    const Image image = name.isEmpty() ? Image() : load(images.folder, name);
    images.found.insert(name, image);
    return image;
}

Image Image::fromData(const QByteArray &data, double scale)
{
    QImage pixels;
    pixels.loadFromData(data);
    return pixels.isNull() ? Image() : Image(std::move(pixels), scale);
}

QString Image::folder() { return namedImages().folder; }

void Image::setFolder(const QString &path)
{
    NamedImages &images = namedImages();
    images.folder = path;
    images.found.clear();
}

QSizeF Image::size() const
{
    return isNull() ? QSizeF() : QSizeF(m_pixels.width() / m_scale, m_pixels.height() / m_scale);
}

void Image::draw(QPainter &painter, const QRectF &target) const
{
    if (isNull() || target.isEmpty()) {
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, m_pixels, QRectF(m_pixels.rect()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace platform
