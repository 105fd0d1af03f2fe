#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <ostream>

#include "platform/media/Image.h"

#include "support/Printers.h"

// Whether `image` is the resource picture `name` (which must exist), decoded for being shown at `shown`
// points when that is given.
inline bool samePicture(const platform::Image &image, const QString &name, const QSizeF &shown = QSizeF())
{
    const platform::Image expected = platform::Image::named(name, shown);
    return !expected.isNull() && image.pixels() == expected.pixels();
}
