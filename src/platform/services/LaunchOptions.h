#pragma once

#include "platform/foundation/Value.h"

namespace platform {

// What the client was started with.
struct LaunchOptions {
    Value remoteNotification;  // the push payload the client was started from; missing otherwise
};

}  // namespace platform
