#pragma once

#include <QColor>
#include <QRectF>

#include <functional>
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

// Small pieces the home feed's blocks are built of.
namespace homecellparts {

// The height of the flash-sale and theme blocks: their picture (half the screen's width) and 189
// points of title, strip and spacing.
double blockHeight();

// A screen-wide hairline of the line grey (smallviews) whose top is at `top`.
std::shared_ptr<platform::View> makeHairline(double top);
// Black at the given alpha, as the veils and boxes over the feed's pictures are.
QColor black(double alpha);

// Makes `view` answer taps with `onTap`, given the view's tag. The recogniser belongs to the view, so
// `onTap` may refer to the cell that owns the view.
void addTapAction(platform::View &view, std::function<void(int tag)> onTap);
// A picture that answers taps, as above.
std::shared_ptr<platform::ImageView> makeTappablePicture(const QRectF &frame,
                                                         std::function<void(int tag)> onTap);

// The small triangle that points from a block's picture down to its strip of tiles.
void addPointer(platform::ImageView &picture);

}  // namespace homecellparts
