#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

#include "platform/ui/Alignment.h"

namespace platform {
class Label;
class View;
}  // namespace platform

// The plainest parts screens are made of, in colours written as CSS ("#f84e4e").
namespace smallviews {

QColor colour(const char *css);
// A view filled with `css`: lines, strips, bands and cards.
std::shared_ptr<platform::View> filled(const QRectF &frame, const char *css);
std::shared_ptr<platform::Label> label(
    const QRectF &frame, const QString &text, double fontSize, const char *css,
    platform::HorizontalAlignment alignment = platform::HorizontalAlignment::Left);

}  // namespace smallviews
