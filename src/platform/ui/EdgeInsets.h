#pragma once

#include <QRectF>

namespace platform {

// Distances in from each edge of a rectangle; negative values reach outside it.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    QRectF inset(const QRectF &rect) const { return rect.adjusted(left, top, -right, -bottom); }
    bool operator==(const EdgeInsets &other) const = default;
};

}  // namespace platform
