/*
 * Converts between QColor and the hex texts and 32-bit values the client uses. colorWithCSS first
 * brings any accepted text to eight digits, AARRGGBB, through longForm, then reads it as four
 * two-digit pairs. hex packs the rounded 0–255 components in the same order, and hexString and
 * cssString format that packed value.
 */
#include "ui/base/UIColorHex.h"

#include <cmath>

#include "ui/base/NSStringLeftPadding.h"

namespace {

// The value of the hexadecimal digits `text` starts with, as a "%x" scan reads it; 0 when it starts
// with none.
int leadingHexValue(const QString &text)
{
    int value = 0;
    for (const QChar ch : text) {
        bool ok = false;
        const int digit = QString(ch).toInt(&ok, 16);
        // For "3g" the scan reads 3, stops at g and returns 3; for "g3" it returns 0.
        if (!ok) {
            break;
        }
        value = value * 16 + digit;
    }
    return value;
}

// Every digit written twice: "f80" becomes "ff8800".
QString doubledDigits(const QString &digits)
{
    QString doubled;
    for (const QChar ch : digits) {
        doubled += ch;
        doubled += ch;
    }
    return doubled;
}

// The digits in their long form: eight characters AARRGGBB.
QString longForm(QString digits)
{
    // Padding comes first, so "5" becomes "005", and that becomes "FF000055".
    if (digits.size() < 3) {
        digits = NSStringLeftPadding::stringByPaddingTheLeftToLength(digits, 3, QStringLiteral("0"), 0);
    }
    switch (digits.size()) {
        case 3:
            return QStringLiteral("FF") + doubledDigits(digits);
        case 4:
            return doubledDigits(digits);
        case 5:
            // Five digits get an opaque alpha and a leading 0: "12345" becomes "FF012345".
            return QStringLiteral("FF0") + digits;
        case 6:
            return QStringLiteral("FF") + digits;
        case 7:
            // Seven digits read as AARRGGBB with a leading 0: "1234567" has alpha 0x01.
            return QStringLiteral("0") + digits;
        default:
            // Eight or more digits keep only the last eight, so extra leading digits are dropped.
            return digits.right(8);
    }
}

// The product is rounded half away from zero: 0.5 × 255 = 127.5 becomes 128.
int byteOf(double component) { return static_cast<int>(std::lround(static_cast<float>(component * 255))); }

}  // namespace

QColor UIColorHex::colorWithCSS(const QString &css)
{
    if (css.isEmpty()) {
        return QColor(0, 0, 0);
    }
    const QString digits = longForm(css.startsWith(QLatin1Char('#')) ? css.mid(1) : css);
    // Pair 0 is alpha, and pairs 1 to 3 are red, green and blue, in longForm's AARRGGBB layout.
    const auto component = [&digits](int index) { return leadingHexValue(digits.mid(index * 2, 2)); };
    return QColor(component(1), component(2), component(3), component(0));
}

QColor UIColorHex::colorWithHex(quint32 hex)
{
    // A top byte of 0 is read as "no alpha", so such a value always comes out opaque.
    const int alpha = hex < 0x1000000 ? 255 : static_cast<int>((hex >> 24) & 0xff);
    return QColor((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, alpha);
}

quint32 UIColorHex::hex(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return (quint32(byteOf(rgb.alphaF())) << 24) | (quint32(byteOf(rgb.redF())) << 16) |
           (quint32(byteOf(rgb.greenF())) << 8) | quint32(byteOf(rgb.blueF()));
}

QString UIColorHex::hexString(const QColor &color)
{
    return QStringLiteral("0x%1").arg(hex(color), 8, 16, QLatin1Char('0'));
}

QString UIColorHex::cssString(const QColor &color)
{
    const quint32 value = hex(color);
    // Only alpha 0xff drops the alpha pair: red at alpha 0.5 has alpha byte 128 and gives
    // "#80ff0000".
    if ((value >> 24) == 0xff) {
        return QStringLiteral("#%1").arg(value & 0xffffff, 6, 16, QLatin1Char('0'));
    }
    return QStringLiteral("#%1").arg(value, 8, 16, QLatin1Char('0'));
}
