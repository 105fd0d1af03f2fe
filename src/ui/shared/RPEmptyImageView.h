#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class ImageView;
}

// The picture a list shows while it has no entries: "没有相关订单" over the area below the bar, its
// centre 60 points above that area's centre. The list keeps the view it got and removes it when
// entries arrive or before it shows another.
class RPEmptyImageView : public platform::View {
public:
    explicit RPEmptyImageView(const QRectF &frame = QRectF());

    // A new picture as the last subview of `view`, over (0, 64, screen width, screen height - 64).
    static std::shared_ptr<RPEmptyImageView> showInfo(platform::View &view);

    std::shared_ptr<platform::ImageView> emptyImageView;
};
