#include <QStringDecoder>

#include <cstddef>
#include <cstdint>

#include "platform/foundation/Utf8Text.h"

#include "Require.h"

// Input: any bytes. The reader's UTF-8 decoding, whose quick path takes the common well-formed text,
// must give exactly what the general decoder gives, every malformed sequence included.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView utf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString decoded(utf8.size(), Qt::Uninitialized);
    decoded.truncate(platform::decodeUtf8(utf8, decoded.data()) - decoded.constData());
    QStringDecoder general(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    require(decoded == QString(general(utf8)));
    return 0;
}
