#pragma once

#include <QUrl>

#include "platform/foundation/Value.h"

namespace platform {

// What the client was started with.
struct LaunchOptions {
    Value remoteNotification;  // the push payload the client was started from; missing otherwise
    QUrl url;                  // the address the client was started to open; empty otherwise
};

}  // namespace platform
