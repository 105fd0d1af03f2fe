#pragma once

#include <QByteArray>
#include <QSizeF>

#include "platform/media/Image.h"

namespace platform {

// The picture conversions screens ask for before uploading or sharing a picture.
namespace imagecoding {

// JPEG bytes at a quality from 0.0 (smallest) to 1.0 (best), as the phone counts it; empty for a null
// picture.
QByteArray jpegData(const Image &image, double quality);
// PNG bytes; empty for a null picture.
QByteArray pngData(const Image &image);
// The picture redrawn to exactly `size` points at scale 1, aspect not kept; null for an empty size.
Image scaled(const Image &image, const QSizeF &size);
// The picture redrawn at scale 1 as large as fits inside `box` points with its aspect kept; null for a
// null picture or an empty box.
Image scaledToFit(const Image &image, const QSizeF &box);
// The largest centred square of the picture (what the phone's picture editor offers unless the
// shopper moves it), at the picture's scale; null for a null picture.
Image croppedToSquare(const Image &image);

}  // namespace imagecoding
}  // namespace platform
