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
