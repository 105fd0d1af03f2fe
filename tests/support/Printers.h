/*
 * Lets GoogleTest print Qt text, bytes and geometry, and the platform's money, values and HTTP
 * errors, so a failed comparison shows them as readable text.
 */
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <ostream>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"
#include "platform/http/HttpClient.h"

// Readable failure messages: GoogleTest finds these by the argument's namespace.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
// Bytes longer than 200 are cut to their first 200 with "..." after, so a large body does not
// flood the message.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << (bytes.size() > 200 ? bytes.left(200) + "..." : bytes).toStdString() << '"';
}
inline void PrintTo(const QPointF &point, std::ostream *out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}
inline void PrintTo(const QSizeF &size, std::ostream *out) { *out << size.width() << " x " << size.height(); }
inline void PrintTo(const QRectF &rect, std::ostream *out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

namespace platform {
inline void PrintTo(Money money, std::ostream *out) { *out << money.yuan().toStdString() << " yuan"; }
inline void PrintTo(const Value &value, std::ostream *out) { *out << value.toJson().toStdString(); }
// The error's integer value indexes the names in declaration order: an error of 3 prints
// HttpStatus.
inline void PrintTo(HttpResult::Error error, std::ostream *out)
{
    static const char *const names[] = {
        "None",    "Offline",  "TimedOut", "HttpStatus", "UnacceptableContentType",
        "NotJson", "TooLarge", "Network"};
    *out << names[static_cast<int>(error)];
}
}  // namespace platform
