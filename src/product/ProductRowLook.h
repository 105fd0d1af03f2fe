#pragma once

#include <QString>

#include "ui/base/SmallViews.h"

// What the product page's rows share of their look.
namespace productrowlook {

// The width `text` takes on one line in the system font of `fontSize`.
double oneLineWidth(const QString &text, double fontSize);

}  // namespace productrowlook
