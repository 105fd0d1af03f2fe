#pragma once

#include <QString>

#include <functional>

namespace platform {
class ViewController;
}

// Opens a scene of a storyboard: instantiates it, lets `configure` (when given) set it up, and pushes
// it, animated, on the navigation controller of `from`.
void choosePushVC(platform::ViewController &from, const QString &identifier,
                  const QString &storyboard = QStringLiteral("PersonCenter"),
                  const std::function<void(platform::ViewController &)> &configure = {});

// Where a screen that is done goes back to: the screen under it, or the root of its stack.
enum class LeaveTo { Previous, Root };

// `delay` seconds from now (time for a toast to be read), pops `screen`, animated, when it is still
// alive and in a navigation stack.
void leaveAfter(platform::ViewController &screen, double delay, LeaveTo to);
