#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

#include "ui/base/SmallViews.h"

namespace platform {
class Button;
class Label;
class View;
}  // namespace platform

// The small parts the confirmation pages and rows are made of.
namespace checkoutviews {

// The red pay button along the bottom of a screen, `height` points high.
std::shared_ptr<platform::Button> payButton(const QString &title, double height);

}  // namespace checkoutviews
