#pragma once

#include <QByteArrayView>
#include <QChar>

namespace platform {

// Decodes UTF-8 bytes with every character kept into `out`, which has room for utf8.size() characters,
// and returns the end of what it wrote. QString::fromUtf8 drops a U+FEFF at the start, which would let
// "\ufeffstatus" pass for "status"; here it stays a character like any other. A malformed sequence
// becomes U+FFFD.
QChar *decodeUtf8(QByteArrayView utf8, QChar *out);

}  // namespace platform
