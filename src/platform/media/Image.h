#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace platform {

// A picture as views use it: pixels plus the size in points they stand for. A "@2x" picture of 50×50
// pixels is 25×25 points; a picture decoded at the size it is shown at has fewer pixels than its own
// and keeps its own size in points. Copies are cheap (the pixels are shared). A default Image is null:
// views draw nothing for it, and a missing resource or undecodable data gives one.
class Image {
public:
    Image() = default;
    explicit Image(QImage pixels, double scale = 1.0);
    // Pixels standing for a picture of `size` points.
    Image(QImage pixels, const QSizeF &size);

    // A picture of the app's resource folder. "foo", "foo.png", "foo@2x.png" and "foo@2x" all find
    // foo@2x.png (scale 2) or else foo.png (scale 1); a ".jpg"/".jpeg" name looks for that type the same
    // way; a name without a type means PNG. It is decoded with the pixels its size in points takes on
    // the screens' pixel ratio (see setPixelRatio), never more than the file has: from the plain file
    // when that has pixels enough. A name that finds nothing gives a null image and is logged once.
    // Found pictures are kept, so asking again is cheap. Main thread only.
    static Image named(const QString &name);
    // The same picture decoded for being shown at `shown` points, one point being one pixel: from its
    // plain file when that has pixels enough, else from the "@2x" one, scaled down while decoding. Its
    // size stays the picture's own. Kept per name and size. Main thread only.
    static Image named(const QString &name, const QSizeF &shown);
    // Decodes PNG, JPEG or GIF bytes; null when they are not a picture. Safe on any thread.
    static Image fromData(const QByteArray &data, double scale = 1.0);
    // Decodes no more pixels than showing the picture in `shown` pixels with `fit` needs (all of them
    // for an empty `shown`, and never more than it has); a JPEG is then read at that size, faster and in
    // less memory. The size in points is the whole picture's. Safe on any thread.
    static Image fromData(const QByteArray &data, const QSize &shown, Qt::AspectRatioMode fit);

    // The folder named() looks in; none until the program sets it at start from where it runs (see
    // InstallLayout). Changing it forgets the pictures already found.
    static QString folder();
    static void setFolder(const QString &path);
    // Pixels per point of the screens named pictures are drawn on: 2, what the "@2x" files are made
    // for, until the program sets its screens'. On a screen of one pixel per point a "@2x" picture
    // would otherwise keep four times the pixels it shows, and a copy scaled to them besides. Changing
    // it forgets the pictures already found.
    static double pixelRatio();
    static void setPixelRatio(double pixelsPerPoint);

    bool isNull() const { return m_pixels.isNull(); }
    QSizeF size() const;   // points
    double scale() const;  // pixels per point, across
    const QImage &pixels() const { return m_pixels; }
    qint64 byteCost() const { return m_pixels.sizeInBytes(); }

    // Draws the whole picture stretched into `target` (points), smoothly. Pixels drawn at another size
    // than their own are scaled once for that size and kept with the picture (by every copy of it) for
    // the next time, since scaling them on every paint costs many times the drawing. Main thread only.
    void draw(QPainter &painter, const QRectF &target) const;

private:
    // The pixels at `size`: the picture's own, or a copy scaled to it once.
    const QImage &pixelsAt(const QSize &size) const;

    struct ScaledCopies;

    QImage m_pixels;
    QSizeF m_size;
    std::shared_ptr<ScaledCopies> m_scaledCopies;
};

}  // namespace platform
