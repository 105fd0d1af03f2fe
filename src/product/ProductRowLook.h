#pragma once

#include <QRectF>
#include <QString>

#include <memory>

namespace platform {
class Label;
class View;
}  // namespace platform

// What the product page's rows share of their look.
namespace productrowlook {

// A label in the system font of `fontSize` and the colour `css`.
std::shared_ptr<platform::Label> label(const QRectF &frame, double fontSize, const char *css);
// A plain view in the colour `css`.
std::shared_ptr<platform::View> line(const QRectF &frame, const char *css);
// The width `text` takes on one line in the system font of `fontSize`.
double oneLineWidth(const QString &text, double fontSize);

}  // namespace productrowlook
