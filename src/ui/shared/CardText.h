#pragma once

#include <QSizeF>
#include <QString>

namespace platform {
class Label;
class View;
}  // namespace platform

// Text measuring, prices and the struck-through former price, shared by the product cards, the rows
// and the headers above the product grids.
namespace cardtext {

// `price` after the currency sign.
QString yuan(const QString &price);

// The width of `text` in the system font of `fontSize` points, wrapped in a box as wide as the screen
// (and 10000 points high), as the cards size their price labels: a label is exactly as wide as its text.
double width(const QString &text, double fontSize);

// The size of `text` wrapped in `boxWidth` at the system font of `fontSize` points (10000 points high
// at most), as headers size their descriptions.
QSizeF size(const QString &text, double fontSize, double boxWidth);

// The height rows give a text: `text` wrapped in `width` in the system font of `fontSize` (at most
// 10000 points), brought down to a multiple of 15 points, plus 15. No text gives 15.
double steppedHeight(const QString &text, double fontSize, double width);

// Lays `line` across the middle of `label`, as wide as the label: the former price's strike.
void strike(platform::View &line, const platform::Label &label);

}  // namespace cardtext
