#pragma once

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

// Lays `line` across the middle of `label`, as wide as the label: the former price's strike.
void strike(platform::View &line, const platform::Label &label);

}  // namespace cardtext
