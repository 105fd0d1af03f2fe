#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// What the calls' bodies are made of.
namespace bodyfields {

// Puts `value` under `key` unless it is a null text: a field the caller does not have is left out,
// an empty one is sent.
inline void insertPresent(platform::Value &body, const char *key, const QString &value)
{
    if (!value.isNull()) body.insert(QLatin1String(key), value);
}

}  // namespace bodyfields
