#pragma once

#include <QRectF>

#include <memory>

#include "ui/base/SmallViews.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

// The parts of a list row that leads on to another screen, as the personal centre and the settings
// draw it: an icon, the row's text in 14-point smallviews::ink(), the arrow at the right edge of the screen
// and a smallviews::lineGrey() separator. Only where the icon, the text and the separator stand differs.
struct ArrowRow {
    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> name;
    std::shared_ptr<platform::ImageView> arrow;
    std::shared_ptr<platform::View> line;

    // Builds the parts and adds them to `content`, the separator last.
    static ArrowRow addTo(platform::View &content, const QRectF &iconFrame, const QRectF &nameFrame,
                          const QRectF &lineFrame);
};
