#pragma once

#include <QRectF>
#include <QString>

namespace platform {
class View;
}

// Views and places as failure messages name them.
QString rectText(const QRectF &rect);
// A view's class, its text when it shows one, and where it is in the window; "nothing" for none.
QString describeView(const platform::View *view);
