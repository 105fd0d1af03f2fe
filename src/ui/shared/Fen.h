#pragma once

#include <QString>

#include <optional>

#include "platform/foundation/Value.h"

// Money sent to the store, in whole fen: read from the decimal text of a yuan amount exactly, never
// through a float, and written back with two decimals.
namespace fen {

// The fen of a yuan amount written in decimal ("12.5", "0.01", " 19.90 "), rounded to the nearest fen
// with halves up ("0.005" is 1); none for a text that is not such an amount (empty, negative, "12a").
std::optional<qint64> fromYuan(const QString &yuan);
// "%0.2f" of the amount: 1250 is "12.50".
QString toYuan(qint64 fen);
// The amount without trailing zeros or a bare point, as a price is written for people: 1990 is "19.9",
// 2000 is "20", 1999 is "19.99".
QString toPlainYuan(qint64 fen);
// The fen of an amount in a reply: a decimal text or a number exactly as fromYuan reads it; otherwise
// the value's leading number rounded to the nearest fen ("-3.5" is -350, "12.5元" 1250); 0 for what has
// no number (null, missing, "免运费").
qint64 ofValue(const platform::Value &value);
// The fen of an amount in yuan held as a float, to the nearest fen; 0 for what is not finite or is
// beyond twelve digits of yuan, where no amount is meant.
qint64 ofFloatYuan(double yuan);
// The amount in yuan as a float, as the after-sale screens keep it; "%.2f" of it gives back the
// amount for every amount below 100 000 yuan.
float toFloatYuan(qint64 fen);

}  // namespace fen
