#pragma once

#include <QString>

#include "platform/foundation/Value.h"

#include "ui/shared/Session.h"
#include "ui/shared/paging/RecordPager.h"

// What the calls' bodies are made of.
namespace bodyfields {

// Puts `value` under `key` unless it is a null text: a field the caller does not have is left out,
// an empty one is sent.
inline void insertPresent(platform::Value &body, const char *key, const QString &value)
{
    if (!value.isNull()) body.insert(QLatin1String(key), value);
}

// A stored session value as a body sends it: its text, empty when it was stored empty, and null (left
// out by insertPresent) when nothing is stored.
inline QString storedText(const platform::Value &stored)
{
    if (stored.isMissing()) return QString();
    const QString text = stored.text();
    return text.isNull() ? QStringLiteral("") : text;
}

// The session's `token` and `userId` as the cart host takes them: each as stored, left out when
// nothing is stored.
inline void insertStoredSession(platform::Value &body)
{
    insertPresent(body, "token", storedText(Session::storedToken()));
    insertPresent(body, "userId", storedText(Session::storedUserId()));
}

// A page of products: the page and its size as text, and the session's `token` as it is stored (left
// out when nothing is stored).
inline platform::Value productPage(qint64 page)
{
    platform::Value body =
        platform::Value::Object{{QStringLiteral("currentPage"), QString::number(page)},
                                {QStringLiteral("number"), QString::number(RecordPager::kPageSize)}};
    body.insert(QStringLiteral("token"), Session::storedToken());
    return body;
}

}  // namespace bodyfields
