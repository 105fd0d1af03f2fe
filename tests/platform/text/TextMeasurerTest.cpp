/*
 * Tests the text measurers. FixedTextMeasurer gives each character the font size as its width and
 * 12 points of line height at size 10, which turns wrapping, truncation and bounding sizes into
 * exact numbers. FontTextMeasurer measures with the real font and is checked against QFontMetricsF
 * and Chinese line-breaking rules. A last test checks how Font maps named faces onto the system
 * faces.
 */
#include "platform/text/TextMeasurer.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/text/FixedTextMeasurer.h"
#include "platform/text/FontTextMeasurer.h"

#include "support/Printers.h"

using namespace platform;

namespace {

// Converts UTF-8 literals, so case tables can hold Chinese text.
std::vector<QString> strings(std::initializer_list<const char *> texts)
{
    std::vector<QString> out;
    for (const char *text : texts) out.push_back(QString::fromUtf8(text));
    return out;
}

TEST(FixedTextMeasurerTest, WrapsAtSpacesBetweenChineseCharactersAndInsideLongWords)
{
    const FixedTextMeasurer measurer;
    const Font font = Font::system(10);  // 10 points a character
    struct Case {
        const char *text;
        double width;
        std::vector<QString> lines;
    };
    // At 10 points a character, "abc def" (70 wide) breaks at the space in 40. "abcdefgh" has no
    // space, so in 30 it breaks every three characters. In 35, three Chinese characters (30) fit
    // per line. A blank line between two newlines stays as an empty string, width 0 leaves the
    // text unwrapped, and empty text gives no lines.
    const std::vector<Case> cases = {
        {"abc def", 40, strings({"abc", "def"})},
        {"hello world", 80, strings({"hello", "world"})},
        {"中文字符测试", 35, strings({"中文字", "符测试"})},
        {"abcdefgh", 30, strings({"abc", "def", "gh"})},
        {"ab\n\ncd", 100, strings({"ab", "", "cd"})},
        {"abc def", 0, strings({"abc def"})},
        {"", 100, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(measurer.wrap(QString::fromUtf8(c.text), font, c.width), c.lines)
            << c.text << " in " << c.width;
}

TEST(FixedTextMeasurerTest, CutsTheLastVisibleLineWithTheEllipsis)
{
    const FixedTextMeasurer measurer;
    const Font font = Font::system(10);
    // Width 60 holds six characters, so with one line allowed five are kept and the ellipsis takes
    // the sixth place, which makes the line exactly 60 wide.
    const LaidOutText one = measurer.layout("abcdefgh", font, 60, 1);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(one.lines[0].text, "abcde…");
    EXPECT_EQ(one.lines[0].width, 60);
    EXPECT_TRUE(one.truncated);

    // A line limit of 0 means no limit: the text wraps into "abcdef" (60) and "gh" (20), so at 12
    // points a line the block is 60 by 24.
    const LaidOutText all = measurer.layout("abcdefgh", font, 60, 0);
    EXPECT_FALSE(all.truncated);
    EXPECT_EQ(all.size(), QSizeF(60, 24));
}

TEST(FixedTextMeasurerTest, BoundingSizeCountsOnlyTheLinesThatFitWhenAskedToTruncate)
{
    const FixedTextMeasurer measurer;
    const Font font = Font::system(10);
    // In width 30 the text needs three lines, 36 high. With height 25 and truncation on, only two
    // 12-point lines fit, giving 24. Empty text measures 0 by 0.
    EXPECT_EQ(measurer.boundingSize("abcdefgh", font, QSizeF(30, 10000)), QSizeF(30, 36));
    EXPECT_EQ(measurer.boundingSize("abcdefgh", font, QSizeF(30, 25), true), QSizeF(30, 24));
    EXPECT_EQ(measurer.boundingSize("", font, QSizeF(30, 25)), QSizeF(0, 0));
}

TEST(FontTextMeasurerTest, MeasuresChineseInTheCjkSystemFont)
{
    const FontTextMeasurer measurer;
    const Font font = Font::system(15);
    // QFontInfo reports the face actually chosen, so this fails if Qt substituted another family.
    EXPECT_EQ(QFontInfo(font.toQFont()).family(), Font::kSystemFamily);
    // inFont checks that the face has its own glyph for the character rather than relying on a
    // fallback face.
    EXPECT_TRUE(QFontMetricsF(font.toQFont()).inFont(QChar(0x4E2D)));  // 中
    // A CJK character is about one em wide, so at size 15 it measures close to 15.
    EXPECT_NEAR(measurer.width(QString::fromUtf8("中"), font), 15, 0.5);
    EXPECT_NEAR(measurer.width(QString::fromUtf8("中文"), font),
                2 * measurer.width(QString::fromUtf8("中"), font), 0.01);
    EXPECT_GT(measurer.lineHeight(font), 15);
    EXPECT_GT(measurer.width("Bold", Font::boldSystem(15)), measurer.width("Bold", font));
}

TEST(FontTextMeasurerTest, BreaksChineseByTheRulesAndLosesNothing)
{
    const FontTextMeasurer measurer;
    const Font font = Font::system(15);
    const QString text = QString::fromUtf8("一二三四五六，七八九十一二三四五六七八九十 Qt layout 二三");
    // Six CJK widths plus one point, so a line holds at most six such characters and the long run
    // has to split over several lines.
    const double width = 6 * measurer.width(QString::fromUtf8("中"), font) + 1;
    const std::vector<QString> lines = measurer.wrap(text, font, width);
    ASSERT_GT(lines.size(), 2u);
    QString joined;
    for (const QString &line : lines) {
        EXPECT_LE(measurer.width(line, font), width) << line.toStdString();
        // A full-width comma may not begin a line, so the wrap must keep it with the character
        // before it.
        EXPECT_FALSE(line.startsWith(QString::fromUtf8("，"))) << line.toStdString();
        joined += line;
    }
    // Spaces at line breaks may be dropped, so they are removed from both sides before comparing;
    // every other character has to survive the wrapping.
    joined.remove(QLatin1Char(' '));
    EXPECT_EQ(joined, QString(text).remove(QLatin1Char(' ')));
}

// Widths are kept by text and face: a width measured again is the same, and never another face's or
// another text's.
TEST(FontTextMeasurerTest, AWidthMeasuredAgainIsThatOfItsOwnTextAndFace)
{
    const FontTextMeasurer measurer;
    const std::vector<std::pair<QString, Font>> cases{
        {QString::fromUtf8("规格 1-2"), Font::system(13)},
        {QString::fromUtf8("规格 1-2"), Font::system(17)},
        {QString::fromUtf8("规格 1-2"), Font::boldSystem(13)},
        {QString::fromUtf8("规格 1-20"), Font::system(13)},
        {QStringLiteral("¥59.00"), Font::system(13)},
    };
    // The second round asks again for widths already measured, so remembered values are checked
    // against the font metrics as well.
    for (int round = 0; round < 2; ++round) {
        for (const auto &[text, font] : cases) {
            EXPECT_EQ(measurer.width(text, font), QFontMetricsF(font.toQFont()).horizontalAdvance(text))
                << text.toStdString() << " at " << font.size() << (font.isBold() ? " bold" : "") << ", round "
                << round;
        }
    }
}

TEST(FontTest, NamedFontsMapToTheSystemFaces)
{
    EXPECT_EQ(Font::named("Helvetica-Bold", 20), Font::boldSystem(20));
    EXPECT_EQ(Font::named("Helvetica", 20), Font::system(20));
    EXPECT_TRUE(Font::boldSystem(13).toQFont().bold());
    // The size is set as a pixel size, so a size-13 font is 13 pixels.
    EXPECT_EQ(Font::system(13).toQFont().pixelSize(), 13);
}

}  // namespace
