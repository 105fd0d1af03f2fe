/*
 * Pins down how UIColorHex reads hex colour text and writes colours back. A parameterised suite
 * feeds texts of every length, with #, 0x or neither, and compares each byte. Further tests cover
 * integer input, the hex and CSS outputs, and texts that must come back unchanged.
 */
#include "ui/base/UIColorHex.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/Printers.h"

namespace {

struct CssCase {
    const char *name;
    const char *css;
    // Compared component by component, so only the byte values count.
    QColor expected;  // components as bytes
};

class ColorWithCssTest : public ::testing::TestWithParam<CssCase> {};

TEST_P(ColorWithCssTest, ReadsEveryLengthOfHexText)
{
    const QColor color = UIColorHex::colorWithCSS(QString::fromUtf8(GetParam().css));
    const QColor &expected = GetParam().expected;
    EXPECT_EQ(color.red(), expected.red());
    EXPECT_EQ(color.green(), expected.green());
    EXPECT_EQ(color.blue(), expected.blue());
    EXPECT_EQ(color.alpha(), expected.alpha());
}

// Short texts fill from the blue end. Three or four digits double each digit, so 8f00 gives alpha
// 0x88. "12" gives green 0x11 and blue 0x22, "12345" gives 01 23 45, and in seven digits the
// leading 1 becomes alpha 0x01.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorWithCssTest,
    ::testing::Values(CssCase{"six_digits_and_hash", "#ffde00", QColor(255, 222, 0)},
                      CssCase{"six_digits", "ffde00", QColor(255, 222, 0)},
                      CssCase{"eight_digits_with_alpha", "#80ffde00", QColor(255, 222, 0, 128)},
                      CssCase{"three_digits", "f00", QColor(255, 0, 0)},
                      CssCase{"three_digits_and_hash", "#f00", QColor(255, 0, 0)},
                      CssCase{"four_digits_with_alpha", "8f00", QColor(255, 0, 0, 0x88)},
                      CssCase{"white_in_three_digits", "#fff", QColor(255, 255, 255)},
                      CssCase{"one_digit", "f", QColor(0, 0, 255)},
                      CssCase{"hash_only", "#", QColor(0, 0, 0)}, CssCase{"empty", "", QColor(0, 0, 0)},
                      CssCase{"two_digits", "12", QColor(0, 0x11, 0x22)},
                      CssCase{"five_digits", "12345", QColor(0x01, 0x23, 0x45)},
                      CssCase{"seven_digits", "1234567", QColor(0x23, 0x45, 0x67, 0x01)},
                      CssCase{"hex_prefix_with_alpha", "0x80ff0000", QColor(255, 0, 0, 128)},
                      CssCase{"upper_case", "#FFDE00", QColor(255, 222, 0)},
                      // Components the scan cannot read become 0; it stops at the first non-digit.
                      CssCase{"unreadable_digits", "#zz1gff", QColor(0, 1, 255)}),
    NameFromField());

TEST(UIColorHexTest, ColorWithHexIsOpaqueWithoutAnAlphaByte)
{
    // A zero top byte counts as no alpha, so 0x00ffffff is opaque white.
    EXPECT_EQ(UIColorHex::colorWithHex(0x00ff00), QColor(0, 255, 0));
    EXPECT_EQ(UIColorHex::colorWithHex(0x80ff0000), QColor(255, 0, 0, 128));
    EXPECT_EQ(UIColorHex::colorWithHex(0x00ffffff), QColor(255, 255, 255));
}

TEST(UIColorHexTest, WritesColoursBackAsHexTexts)
{
    const QColor halfRed = QColor::fromRgbF(1, 0, 0, 0.5);
    // Alpha 0.5 is 127.5 of 255, stored as 128 = 0x80. hexString always writes the alpha byte;
    // cssString writes it only when the colour is not opaque.
    EXPECT_EQ(UIColorHex::hex(halfRed), 0x80ff0000u);
    EXPECT_EQ(UIColorHex::hexString(QColor(255, 222, 0)), "0xffffde00");
    EXPECT_EQ(UIColorHex::cssString(QColor(255, 0, 0)), "#ff0000");
    EXPECT_EQ(UIColorHex::cssString(halfRed), "#80ff0000");
    EXPECT_EQ(UIColorHex::cssString(QColor(0, 0, 0, 0)), "#00000000");
    // A grey given by lightness is read through its red, green and blue.
    EXPECT_EQ(UIColorHex::cssString(QColor::fromHslF(0, 0, 0.2)), "#333333");
}

TEST(UIColorHexTest, TextsSurviveTheRoundTrip)
{
    // Opaque texts come back as six digits and translucent ones as eight, so each text here is
    // already in the form cssString writes.
    for (const char *css : {"#ffde00", "#333333", "#aaaaaa", "#dddddd", "#eeeeee", "#f84e4e", "#80ffde00"}) {
        EXPECT_EQ(UIColorHex::cssString(UIColorHex::colorWithCSS(QString::fromUtf8(css))), css);
    }
}

}  // namespace
