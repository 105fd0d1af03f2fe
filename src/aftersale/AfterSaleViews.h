#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

#include "platform/text/Alignment.h"

#include "ui/base/SmallViews.h"

namespace platform {
class Label;
class TextView;
class View;
}  // namespace platform

// The small views the after-sale screens lay out again and again, each added to `parent`.
namespace aftersaleviews {

// A label of the system font at `fontSize` in `colour`, added to `parent`.
std::shared_ptr<platform::Label> addLabel(
    platform::View &parent, const QRectF &frame, double fontSize, const QColor &colour,
    const QString &text = QString(),
    platform::HorizontalAlignment alignment = platform::HorizontalAlignment::Left);
// A plain view of `colour` (a rule, a band), added to `parent`.
std::shared_ptr<platform::View> addRule(platform::View &parent, const QRectF &frame,
                                        const QColor &colour = smallviews::lineGrey());
// A read-only text view on a clear background, added to `parent`.
std::shared_ptr<platform::TextView> addTextView(platform::View &parent, const QRectF &frame, double fontSize,
                                                const QColor &colour, const QString &text = QString());
// The height `text` takes in the system font at `fontSize` wrapped within `width`.
double textHeight(const QString &text, double fontSize, double width);

}  // namespace aftersaleviews
