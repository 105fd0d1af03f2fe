/*
 * Lets googletest print Qt points, sizes and rectangles in failure messages, and compares an image
 * with a named resource picture by its pixels.
 */
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <ostream>

#include "platform/ui/Image.h"

inline void PrintTo(const QPointF &point, std::ostream *out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}
inline void PrintTo(const QSizeF &size, std::ostream *out) { *out << size.width() << " x " << size.height(); }
inline void PrintTo(const QRectF &rect, std::ostream *out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

// Whether `image` is the resource picture `name` (which must exist).
inline bool samePicture(const platform::Image &image, const QString &name)
{
    // A name that loads no picture gives false, so a null image can never match a missing
    // resource.
    const platform::Image expected = platform::Image::named(name);
    return !expected.isNull() && image.pixels() == expected.pixels();
}
