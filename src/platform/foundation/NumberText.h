#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace platform::numbertext {

// The decimal text rules shared by Value and the JSON reader and writer. None of them follows the
// process locale: a number is always written and read with a '.' point.

// Shortest text that reads back as the same double: "99.99", "100", "0.1"; scientific only for very
// large or very small magnitudes ("1e+20").
QString shortest(double d);
// "%.2f".
QString fixed2(double d);
// Whether fixed2() of the text's own value gives the text back: up to twelve digits without a leading
// zero (or a lone "0"), a point and two digits ("59.00"), few enough digits to survive the double.
bool isFixed2(QStringView text);
// The value of the leading integer: blanks, an optional sign, digits ("-06" -> -6, "12abc" -> 12,
// "ok" -> 0). Saturates instead of overflowing.
qint64 integerPrefix(QStringView text);
// The value of the leading decimal number, strtod-like but without hex, "inf" or "nan" ("2.5x" -> 2.5).
double doublePrefix(QStringView text);
// Converts an already checked number ("-12.5e3"; no leading '+'); overflow gives an infinity and
// underflow zero, both with the number's sign.
double toDouble(std::string_view number);

}  // namespace platform::numbertext
