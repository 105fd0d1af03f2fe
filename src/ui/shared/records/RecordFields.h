#pragma once

#include <QString>
#include <QStringList>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

// How the records read one reply value into a field, beyond the "%@" text (Value::text()) and the
// "%.2f" price (Value::priceText()) that Value already gives.
namespace recordfields {

// A field the replies send as text, kept as it came. A number (a server that sends an id or a price
// without quotes) keeps its decimal text; a missing key, a JSON null, a list or an object leave the
// field empty, since none of them is something a screen can show or send back.
QString asSent(const platform::Value &value);
// The field `key` of a reply record, kept as asSent keeps it.
QString asSent(const platform::Value &record, const char *key);
// The texts of a reply list (picture addresses), each kept as asSent keeps it; anything but a list gives
// none.
QStringList listAsSent(const platform::Value &list);

// A server time in milliseconds since 1970, read as a whole number (fractions of a millisecond are
// dropped) and turned into seconds. A missing key or a null counts as 0.
double secondsFromMilliseconds(const platform::Value &value);

// The calendar day ("2018-12-31") of a server time in milliseconds since 1970, in the device's time
// zone. The year is the calendar year, also in the last days of December, which some weeks count to
// the next year.
QString calendarDate(const platform::Value &milliseconds);

// An amount in a reply: a yuan text or number read exactly (Money::ofYuanText); otherwise the value's
// leading number to the nearest fen ("-3.5" is -350 fen, "12.5元" 1250 fen); nothing for what has no
// number (null, missing, "免运费"), nor for a number that is not finite or has more than twelve digits
// of yuan, where no amount is meant.
platform::Money amount(const platform::Value &value);

}  // namespace recordfields
