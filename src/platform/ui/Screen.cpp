#include "platform/ui/View.h"

namespace platform::screen {
namespace {

// The device profile's default, until the app reads the settings.
QSizeF s_size(375, 667);

}  // namespace

double width() { return s_size.width(); }

double height() { return s_size.height(); }

void setSize(double width, double height) { s_size = QSizeF(width, height); }

}  // namespace platform::screen
