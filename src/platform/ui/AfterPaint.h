#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace platform {

// Runs `work` once, in a turn of the main queue after a paint of `widget` is over, the first time that
// `ready()` holds then (it is asked after every paint until it does); at once without a widget. The
// watch is a child of `widget`: once the widget goes, neither is called. Deleting the returned watch
// (null without a widget) cancels it. Main thread only.
QPointer<QObject> afterPaintWhere(QWidget *widget, std::function<bool()> ready, std::function<void()> work);

}  // namespace platform
