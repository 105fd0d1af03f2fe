#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

// The PNG (or other `format`) bytes of a picture of one colour, as a picture server would send them.
inline QByteArray pictureBytes(const QColor &colour, QSize pixels = {8, 8}, const char *format = "PNG")
{
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG up to its pixels, which never come: a header that declares the picture's size, and nothing
// to decode.
inline QByteArray pngHead(const QByteArray &png) { return png.left(png.indexOf("IDAT") + 4); }

// Whether two encoded pictures show the same pixels, whatever their bytes.
inline bool samePicture(const QByteArray &a, const QByteArray &b)
{
    const QImage left = QImage::fromData(a).convertToFormat(QImage::Format_ARGB32);
    const QImage right = QImage::fromData(b).convertToFormat(QImage::Format_ARGB32);
    return !left.isNull() && left == right;
}
