/*
 * Shared readers that turn reply values into the texts, dates and exact amounts the records keep.
 */
#include "ui/shared/records/RecordFields.h"

#include <QDateTime>

namespace recordfields {

QString asSent(const platform::Value &value)
{
    // Only strings and numbers keep their text. Nulls, booleans, objects, arrays and missing keys
    // give an empty text.
    return value.isString() || value.isNumber() ? value.text() : QString();
}

QString asSent(const platform::Value &record, const char *key) { return asSent(record[QLatin1String(key)]); }

QStringList listAsSent(const platform::Value &list)
{
    QStringList texts;
    for (const platform::Value &item : list.array()) texts.append(asSent(item));
    return texts;
}

double secondsFromMilliseconds(const platform::Value &value) { return value.intValue() / 1000.0; }

QString calendarDate(const platform::Value &milliseconds)
{
    // Formats in the device's local time, so the date follows its time zone.
    return QDateTime::fromMSecsSinceEpoch(milliseconds.intValue()).toString(QStringLiteral("yyyy-MM-dd"));
}

platform::Money amount(const platform::Value &value)
{
    // Decimal text is tried first, so "19.99" becomes exactly 1999 fen. The double reading is used
    // only when that fails, and a value that neither reading accepts gives a default Money.
    if (const std::optional<platform::Money> exact = platform::Money::ofYuanText(value.text())) return *exact;
    return platform::Money::ofYuanNumber(value.doubleValue()).value_or(platform::Money());
}

}  // namespace recordfields
