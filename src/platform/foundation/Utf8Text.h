#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// UTF-8 bytes as text with every character kept. QString::fromUtf8 drops a U+FEFF at the start, which
// would let "\ufeffstatus" pass for "status"; here it stays a character like any other. A malformed
// sequence becomes U+FFFD.
QString textFromUtf8(QByteArrayView utf8);

}  // namespace platform
