#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

#include "ui/base/SmallViews.h"

namespace platform {
class Button;
class Label;
class View;
}  // namespace platform

// The small parts the carts' rows and bars are made of, in the carts' colours.
namespace cartviews {

// The round select button: "未选中", and "选中" when selected, inset 7 points in its 35-point square.
std::shared_ptr<platform::Button> selectButton(const QRectF &frame);
// A red button with a white title, as the bars' checkout and delete buttons.
std::shared_ptr<platform::Button> redButton(const QRectF &frame, const QString &title);
// A clear area that calls `action` when tapped.
std::shared_ptr<platform::View> tapArea(const QRectF &frame, std::function<void()> action);

}  // namespace cartviews
