#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace platform {

// A picture as views use it: pixels plus the scale that turns them into points. A "@2x" picture of
// 50×50 pixels is 25×25 points. Copies are cheap (the pixels are shared). A default Image is null:
// views draw nothing for it, and a missing resource or undecodable data gives one.
class Image {
public:
    Image() = default;
    explicit Image(QImage pixels, double scale = 1.0);

    // A picture of the app's resource folder. "foo", "foo.png", "foo@2x.png" and "foo@2x" all find
    // foo@2x.png (scale 2) or else foo.png (scale 1); a ".jpg"/".jpeg" name looks for that type the same
    // way; a name without a type means PNG. A name that finds nothing gives a null image and is logged
    // once. Found pictures are kept, so asking again is cheap. Main thread only.
    static Image named(const QString &name);
    // Decodes PNG, JPEG or GIF bytes; null when they are not a picture. Safe on any thread.
    static Image fromData(const QByteArray &data, double scale = 1.0);

    // The folder named() looks in; none until the program sets it at start from where it runs (see
    // InstallLayout). Changing it forgets the pictures already found.
    static QString folder();
    static void setFolder(const QString &path);

    bool isNull() const { return m_pixels.isNull(); }
    QSizeF size() const;  // points
    double scale() const { return m_scale; }
    const QImage &pixels() const { return m_pixels; }
    qint64 byteCost() const { return m_pixels.sizeInBytes(); }

    // Draws the whole picture stretched into `target` (points), smoothly.
    void draw(QPainter &painter, const QRectF &target) const;

private:
    QImage m_pixels;
    double m_scale = 1.0;
};

}  // namespace platform
