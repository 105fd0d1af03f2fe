#pragma once

#include <QString>

#include "platform/foundation/Value.h"

namespace platform {

// The phone the client behaves as. Layouts take the screen size in points, and a few steps branch
// on the system version or on the model the machine name stands for.
struct DeviceProfile {
    double screenWidth = 375;
    double screenHeight = 667;
    QString systemVersion = QStringLiteral("9.0");
    QString machineName = QStringLiteral("iPhone8,1");

    // Compared as the phone compares it: the leading number of the text ("10.3.1" gives 10.3).
    double systemVersionNumber() const { return Value(systemVersion).doubleValue(); }
};

}  // namespace platform
