#pragma once

#include <QString>

namespace datetext {

// Milliseconds since 1970 (as text) to "yyyy-MM-dd HH:mm:ss" in the device's time zone: how every
// screen shows a time the store sent.
QString fromMilliseconds(const QString &milliseconds);

}  // namespace datetext
