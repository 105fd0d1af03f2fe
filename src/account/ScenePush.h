#pragma once

#include <QString>

namespace platform {
class ViewController;
}

// Opens a scene of a storyboard without inputs: instantiates it and pushes it, animated, on the
// navigation controller of `from`.
void choosePushVC(platform::ViewController &from, const QString &identifier,
                  const QString &storyboard = QStringLiteral("PersonCenter"));
