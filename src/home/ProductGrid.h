#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <memory>

#include "platform/ui/CollectionView.h"

// The two-column grid of product cards under the flash-sale, theme and catalog pages' headers: cards
// 12 points in from the sides and 10 apart on a light grey, registered for "cell".
namespace productgrid {

// (W − 20) × 0.5 − 7.5 wide and 88 points higher than wide, W being the screen's width.
QSizeF cardSize();
QColor background();

// The grid at `frame`, on an RPTagSelectLayout, its cards registered; the caller registers its header
// and becomes data source and delegate.
std::shared_ptr<platform::CollectionView> make(const QRectF &frame);

}  // namespace productgrid
