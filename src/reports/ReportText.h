#pragma once

#include <QString>

// The height of `text` in the system font of `fontSize` points wrapped in a box `width` points wide
// (and 10000 high), as the report rows size their texts.
namespace reporttext {

double height(const QString &text, double fontSize, double width);

}  // namespace reporttext
