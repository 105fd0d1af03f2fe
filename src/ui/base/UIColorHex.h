#pragma once

#include <QColor>
#include <QString>

// Colours from and to the CSS-style hex texts in which the client writes its colours (smallviews),
// and in which the server sends tag colours.
class UIColorHex {
public:
    UIColorHex() = delete;

    // An optional "#", then RRGGBB or AARRGGBB, or the short forms RGB and ARGB with each digit
    // standing for two. Odd lengths get a leading 0, one or two digits are left-padded with 0 to three,
    // more than eight keep the last eight; the empty text is opaque black. A component with no leading
    // hexadecimal digit reads as 0.
    static QColor colorWithCSS(const QString &css);
    // 0xAARRGGBB; a value without an alpha byte (below 0x1000000) is opaque.
    static QColor colorWithHex(quint32 hex);
    // 0xAARRGGBB, each component rounded half away from zero.
    static quint32 hex(const QColor &color);
    // "0x" and the eight lower-case digits of hex().
    static QString hexString(const QColor &color);
    // "#rrggbb" for an opaque colour, else "#aarrggbb".
    static QString cssString(const QColor &color);
};
