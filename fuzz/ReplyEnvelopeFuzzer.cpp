#include <cstddef>
#include <cstdint>

#include "platform/foundation/Value.h"
#include "platform/http/HttpClient.h"

#include "net/ResponseEnvelope.h"

#include "Require.h"

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResult;
using platform::Value;

// Input: one byte choosing the call's session check and accepted types, two bytes of HTTP status,
// the Content-Type up to the first newline, then the reply body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3) {
        return 0;
    }
    const auto check = static_cast<ResponseEnvelope::SessionCheck>(data[0] % 3);
    const QStringList accepted = (data[0] & 4) ? HttpRequest::defaultAcceptedContentTypes()
                                               : QStringList{QStringLiteral("application/json")};
    const int httpStatus = ((data[1] << 8) | data[2]) % 600;
    const QByteArray rest(reinterpret_cast<const char *>(data + 3), static_cast<qsizetype>(size - 3));
    const qsizetype newline = rest.indexOf('\n');
    const QByteArray contentType = newline < 0 ? QByteArray() : rest.left(newline);
    const QByteArray body = newline < 0 ? rest : rest.mid(newline + 1);

    const HttpResult result = HttpClient::readReply(httpStatus, contentType, body, accepted);
    const ResponseEnvelope::Outcome outcome = ResponseEnvelope::fromResult(result, check);

    // What every caller relies on: an object whose status is text; either a success whose status is
    // exactly "0" or a refusal of status and a result to show (so no alert can read "(null)"); a
    // transport failure as -2000; a cleared login only for a -6 refusal of a call that checks for it.
    const Value &dictionary = outcome.envelope.dictionary();
    require(dictionary.isObject() && dictionary["status"].isString());
    require(outcome.envelope.isSuccess() ||
            (dictionary.size() == 2 && !dictionary[QStringLiteral("result")].isMissing()));
    require(result.ok() || outcome.envelope.status() == QStringLiteral("-2000"));
    require(!outcome.sessionExpired ||
            (check != ResponseEnvelope::SessionCheck::None && dictionary["status"].intValue() == -6));
    // Callers copy and re-send what they received: the envelope is always writable as valid JSON.
    // (Equality is not required: a number beyond double range reads as infinity and is written as null.)
    require(Value::fromJson(dictionary.toJson()).has_value());
    return 0;
}
