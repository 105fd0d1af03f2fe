#include "platform/foundation/Utf8Text.h"

#include <QStringDecoder>

namespace platform {

QString textFromUtf8(QByteArrayView utf8)
{
    // A decoder per call: it holds no allocation, and a shared one would not be safe across threads.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(utf8);
}

}  // namespace platform
