#include "platform/foundation/Utf8Text.h"

#include <QStringDecoder>

#include <cstring>

namespace platform {
namespace {

bool isContinuation(uchar byte) { return (byte & 0xC0) == 0x80; }

// Characters whose handling is the decoder's own business: this file passes them on to it.
bool isNonCharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

// Replies are almost all well-formed ASCII and Chinese, which this decodes several times faster than
// the general decoder. It stops, returning nullptr, at anything it is not sure of (a malformed, overlong
// or surrogate sequence, a noncharacter), so that every such text is decoded by the general decoder
// alone and comes out as it always did.
QChar *decodeWellFormed(const uchar *in, const uchar *end, QChar *out)
{
    constexpr quint64 highBits = 0x8080808080808080;
    while (in < end) {
        const uchar lead = *in;
        if (lead < 0x80) {
            quint64 word;
            while (end - in >= 8 && (std::memcpy(&word, in, sizeof word), (word & highBits) == 0)) {
                for (int i = 0; i < 8; ++i) out[i] = QChar(in[i]);
                in += 8;
                out += 8;
            }
            while (in < end && *in < 0x80) *out++ = QChar(*in++);
        } else if (lead >= 0xE0 && lead < 0xF0 && end - in >= 3 && isContinuation(in[1]) &&
                   isContinuation(in[2])) {
            const char32_t c = ((lead & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F);
            // Only these leads can start an overlong form, a surrogate or a noncharacter.
            if ((lead == 0xE0 || lead == 0xED || lead == 0xEF) &&
                (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF) || isNonCharacter(c)))
                return nullptr;
            *out++ = QChar(char16_t(c));
            in += 3;
        } else if (lead >= 0xC2 && lead < 0xE0 && end - in >= 2 && isContinuation(in[1])) {
            *out++ = QChar(char16_t(((lead & 0x1F) << 6) | (in[1] & 0x3F)));
            in += 2;
        } else if (lead >= 0xF0 && lead < 0xF5 && end - in >= 4 && isContinuation(in[1]) &&
                   isContinuation(in[2]) && isContinuation(in[3])) {
            const char32_t c =
                ((lead & 0x07) << 18) | ((in[1] & 0x3F) << 12) | ((in[2] & 0x3F) << 6) | (in[3] & 0x3F);
            if (c < 0x10000 || c > 0x10FFFF || isNonCharacter(c)) return nullptr;
            *out++ = QChar(QChar::highSurrogate(c));
            *out++ = QChar(QChar::lowSurrogate(c));
            in += 4;
        } else {
            return nullptr;
        }
    }
    return out;
}

}  // namespace

QChar *decodeUtf8(QByteArrayView utf8, QChar *out)
{
    const auto *in = reinterpret_cast<const uchar *>(utf8.data());
    if (QChar *end = decodeWellFormed(in, in + utf8.size(), out)) return end;
    // A decoder per call: it holds no allocation, and a shared one would not be safe across threads.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.appendToBuffer(out, utf8);
}

}  // namespace platform
