#include "platform/foundation/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform::numbertext {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype skipBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    return i;
}

qsizetype skipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// Where the digits and the point that start at `i` end; *hasDigits tells whether there were digits.
qsizetype mantissaEnd(QStringView text, qsizetype i, bool *hasDigits)
{
    const qsizetype integerEnd = skipDigits(text, i);
    *hasDigits = integerEnd > i;
    // A point after the integer digits belongs to the mantissa even with no digits after it, so
    // "12." ends after the point; ".5" has digits only through its fraction, and a lone "." has
    // none.
    if (integerEnd >= text.size() || text[integerEnd] != u'.') return integerEnd;
    const qsizetype fractionEnd = skipDigits(text, integerEnd + 1);
    *hasDigits = *hasDigits || fractionEnd > integerEnd + 1;
    return fractionEnd;
}

// Where an exponent that starts at `i` ends; `i` when there is none, since an "e" without digits is
// not part of the number.
qsizetype exponentEnd(QStringView text, qsizetype i)
{
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E')) return i;
    qsizetype j = i + 1;
    if (j < text.size() && (text[j] == u'-' || text[j] == u'+')) ++j;
    const qsizetype end = skipDigits(text, j);
    return end > j ? end : i;
}

QString toChars(double d, std::chars_format format, int precision = -1)
{
    // Big enough for any fixed double: the largest finite one has 309 integer digits.
    char buffer[512];
    const auto result = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, d, format)
                                      : std::to_chars(buffer, buffer + sizeof buffer, d, format, precision);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace

QString shortest(double d)
{
    const double magnitude = std::fabs(d);
    // Fixed notation reads naturally for every amount a shopper sees; beyond these bounds it would
    // spell out hundreds of zeros.
    const bool fixed = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e17) || !std::isfinite(d);
    return toChars(d, fixed ? std::chars_format::fixed : std::chars_format::scientific);
}

QString fixed2(double d) { return toChars(d, std::chars_format::fixed, 2); }

bool isFixed2(QStringView text)
{
    // The point must be third from the end with one to twelve characters before it: "59.00" has
    // size 5 and its point at 2, "0.50" passes, and "059.00" fails the leading-zero check. An
    // empty text gives a negative place and is refused before anything is indexed.
    const qsizetype point = text.size() - 3;
    if (point < 1 || point > 12 || text[point] != u'.') return false;
    if (text[0] == u'0' && point > 1) return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (i != point && !isDigit(text[i])) return false;
    return true;
}

qint64 integerPrefix(QStringView text)
{
    qsizetype i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    qint64 value = 0;  // accumulated negatively, since |min| > max
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int digit = text[i].unicode() - u'0';
        // Checked before the step that could pass min; once past it, the result saturates to min
        // or max according to the sign.
        if (value < (min + digit) / 10) return negative ? min : max;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // A positive text equal to |min|, such as "9223372036854775808", accumulates exactly to min,
    // which has no positive counterpart, so it saturates to max.
    return value == min ? max : -value;
}

double doublePrefix(QStringView text)
{
    qsizetype i = skipBlanks(text);
    std::string number;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') number += '-';
        ++i;
    }
    const qsizetype mantissaStart = i;
    bool hasDigits = false;
    i = mantissaEnd(text, i, &hasDigits);
    // A sign or point without digits is no number, so "-x" and "." give 0.
    if (!hasDigits) return 0.0;
    i = exponentEnd(text, i);
    // The sign was added separately and a '+' dropped, since from_chars does not accept a leading
    // '+'.
    number += text.sliced(mantissaStart, i - mantissaStart).toLatin1().toStdString();
    return toDouble(number);
}

double toDouble(std::string_view number)
{
    const char *begin = number.data();
    const char *end = begin + number.size();
    double d = 0;
    // Only an out-of-range result needs more. A long double may still hold it, and the cast then
    // rounds it to a double.
    if (std::from_chars(begin, end, d).ec != std::errc::result_out_of_range) return d;
    long double wide = 0;
    if (std::from_chars(begin, end, wide).ec != std::errc::result_out_of_range)
        return static_cast<double>(wide);
    const bool negative = number.starts_with('-');
    // When even that fails, a negative exponent means the number is too small and anything else
    // too large: "-1e-99999" gives -0.0 and "1e99999" gives infinity.
    const bool tiny =
        number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
    const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

}  // namespace platform::numbertext
