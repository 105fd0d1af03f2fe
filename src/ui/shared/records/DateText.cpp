/*
 * Reads the text through Value's intValue, then formats that instant in local time with a 24-hour
 * clock.
 */
#include "ui/shared/records/DateText.h"

#include <QDateTime>

#include "platform/foundation/Value.h"

namespace datetext {

QString fromMilliseconds(const QString &milliseconds)
{
    const qint64 msecs = platform::Value(milliseconds).intValue();
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace datetext
