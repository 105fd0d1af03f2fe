#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/http/HttpClient.h"

#include "net/ResponseEnvelope.h"

// A reply body as a screen's POST call receives it from the store: read as JSON with status 200, then
// judged by the envelope the callback gets.
inline ResponseEnvelope storeReply(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const platform::HttpResult result =
        platform::HttpClient::readReply(200, "application/json", body, {QStringLiteral("application/json")});
    return ResponseEnvelope::fromResult(result, ResponseEnvelope::SessionCheck::IntegerValue).envelope;
}
