#pragma once

#include <QSizeF>
#include <QString>

// The sizes records give their texts, so that a row knows its height before any view is made.
namespace measuredtext {

// The size of `text` wrapped in `boxWidth` at the system font of `fontSize` points (10000 points high
// at most), as headers size their descriptions.
QSizeF size(const QString &text, double fontSize, double boxWidth);

// The height rows give a text: `text` wrapped in `width` in the system font of `fontSize` (at most
// 10000 points), brought down to a multiple of 15 points, plus 15. No text gives 15.
double steppedHeight(const QString &text, double fontSize, double width);

}  // namespace measuredtext
