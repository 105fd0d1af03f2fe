/*
 * Checks the UIColorHex conversions both ways: CSS-style hex text of every length to colours,
 * 32-bit numbers to colours, and colours back to numbers and text. A round trip confirms that
 * written texts read back unchanged.
 */
#include "ui/base/UIColorHex.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

namespace {

struct CssCase {
    const char *css;
    QColor expected;  // components as bytes
};

class ColorWithCssTest : public ::testing::TestWithParam<CssCase> {};

// Components are compared one by one as 0–255 integers, so colours that agree in those values
// match even when they were built another way.
TEST_P(ColorWithCssTest, ReadsEveryLengthOfHexText)
{
    const QColor color = UIColorHex::colorWithCSS(QString::fromUtf8(GetParam().css));
    const QColor &expected = GetParam().expected;
    EXPECT_EQ(color.red(), expected.red());
    EXPECT_EQ(color.green(), expected.green());
    EXPECT_EQ(color.blue(), expected.blue());
    EXPECT_EQ(color.alpha(), expected.alpha());
}

// Eight digits carry alpha first (#80ffde00 gives alpha 0x80). Three and four digits double each
// digit, so "8f00" gives alpha 0x88. Shorter and odd lengths fill from the right: "12" is 0x001122
// and "12345" is 0x012345. A 0x prefix and uppercase digits are accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorWithCssTest,
    ::testing::Values(CssCase{"#ffde00", QColor(255, 222, 0)}, CssCase{"ffde00", QColor(255, 222, 0)},
                      CssCase{"#80ffde00", QColor(255, 222, 0, 128)}, CssCase{"f00", QColor(255, 0, 0)},
                      CssCase{"#f00", QColor(255, 0, 0)}, CssCase{"8f00", QColor(255, 0, 0, 0x88)},
                      CssCase{"#fff", QColor(255, 255, 255)}, CssCase{"f", QColor(0, 0, 255)},
                      CssCase{"#", QColor(0, 0, 0)}, CssCase{"", QColor(0, 0, 0)},
                      CssCase{"12", QColor(0, 0x11, 0x22)}, CssCase{"12345", QColor(0x01, 0x23, 0x45)},
                      CssCase{"1234567", QColor(0x23, 0x45, 0x67, 0x01)},
                      CssCase{"0x80ff0000", QColor(255, 0, 0, 128)}, CssCase{"#FFDE00", QColor(255, 222, 0)},
                      // Components the scan cannot read become 0; it stops at the first non-digit.
                      CssCase{"#zz1gff", QColor(0, 1, 255)}));

TEST(UIColorHexTest, ColorWithHexIsOpaqueWithoutAnAlphaByte)
{
    // A zero top byte gives an opaque colour, so 0x00ffffff is opaque white.
    EXPECT_EQ(UIColorHex::colorWithHex(0x00ff00), QColor(0, 255, 0));
    EXPECT_EQ(UIColorHex::colorWithHex(0x80ff0000), QColor(255, 0, 0, 128));
    EXPECT_EQ(UIColorHex::colorWithHex(0x00ffffff), QColor(255, 255, 255));
}

TEST(UIColorHexTest, WritesColoursBackAsHexTexts)
{
    // Alpha 0.5 becomes 128 (0x80) in 8 bits, as the next line's 0x80ff0000 shows.
    const QColor halfRed = QColor::fromRgbF(1, 0, 0, 0.5);
    EXPECT_EQ(UIColorHex::hex(halfRed), 0x80ff0000u);
    // hexString always writes the alpha byte, ff for an opaque colour; cssString writes it only
    // when the colour is not opaque, so transparent black becomes #00000000.
    EXPECT_EQ(UIColorHex::hexString(QColor(255, 222, 0)), "0xffffde00");
    EXPECT_EQ(UIColorHex::cssString(QColor(255, 0, 0)), "#ff0000");
    EXPECT_EQ(UIColorHex::cssString(halfRed), "#80ff0000");
    EXPECT_EQ(UIColorHex::cssString(QColor(0, 0, 0, 0)), "#00000000");
    // A grey given by lightness is read through its red, green and blue.
    EXPECT_EQ(UIColorHex::cssString(QColor::fromHslF(0, 0, 0.2)), "#333333");
}

TEST(UIColorHexTest, TextsSurviveTheRoundTrip)
{
    // Lowercase six- and eight-digit texts must come back character for character.
    for (const char *css : {"#ffde00", "#333333", "#aaaaaa", "#dddddd", "#eeeeee", "#f84e4e", "#80ffde00"}) {
        EXPECT_EQ(UIColorHex::cssString(UIColorHex::colorWithCSS(QString::fromUtf8(css))), css);
    }
}

}  // namespace
