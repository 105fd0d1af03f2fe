#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

#include "platform/ui/Alignment.h"

namespace platform {
class Button;
class Label;
class TextView;
class View;
}  // namespace platform

// The small views the order rows and screens are made of, each in the look they all give it.
namespace orderlook {

QColor css(const char *colour);
// A label in the system font of `size` points.
std::shared_ptr<platform::Label> label(
    const QRectF &frame, double size, const char *colour,
    platform::HorizontalAlignment alignment = platform::HorizontalAlignment::Left);
// A text block that wraps and lets touches through to its row.
std::shared_ptr<platform::TextView> textBlock(const QRectF &frame, double size, const char *colour);
// A hairline or bar of one colour.
std::shared_ptr<platform::View> rule(const QRectF &frame, const char *colour = "#dddddd");
// A white button whose title and 1-point border share one colour.
std::shared_ptr<platform::Button> framedButton(const QRectF &frame, const QString &title, const char *colour,
                                               double fontSize, double cornerRadius);
// Sets the title and border colour of a framed button.
void recolour(platform::Button &button, const char *colour);
// "￥%0.2f" of an amount in fen.
QString yuan(qint64 fen);

}  // namespace orderlook
