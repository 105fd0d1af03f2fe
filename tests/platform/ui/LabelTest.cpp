/*
 * Checks Label layout and drawing on VisualFixture, whose render() draws `root` and returns the
 * image. Most tests lay out text with the metrics noted in the `label` helper, so line breaks,
 * truncation and fitted sizes are exact numbers. A counting measurer shows when a layout is reused
 * and when it is redone. Tests of alignment and CJK drawing use real glyphs and look only for dark
 * pixels.
 */
#include "platform/ui/Label.h"

#include <functional>

#include "platform/ui/VisualFixture.h"
#include "platform/text/FontTextMeasurer.h"

using namespace platform;

namespace {

class LabelTest : public VisualFixture {
protected:
    std::shared_ptr<Label> label(const QString &text, const QRectF &frame = QRectF(0, 0, 100, 100))
    {
        // The font is set before the text, and the label is added to `root` so render() draws it.
        auto made = makeView<Label>(frame);
        made->setFont(Font::system(10));  // 10 points a character, 12 a line
        made->setText(text);
        root->addSubview(made);
        return made;
    }

    // Reads the lines as laid out, so a truncated last line appears with its ellipsis.
    static std::vector<QString> lineTexts(const Label &label)
    {
        std::vector<QString> texts;
        for (const TextLine &line : label.laidOutText().lines) texts.push_back(line.text);
        return texts;
    }
};

// Counts how often text is broken into lines, which every layout does once.
class CountingMeasurer : public FixedTextMeasurer {
public:
    // Counts every wrap call and then defers to the fixed metrics. The counter is mutable because
    // wrap is const.
    std::vector<QString> wrap(const QString &text, const Font &font, double maxWidth) const override
    {
        ++layouts;
        return FixedTextMeasurer::wrap(text, font, maxWidth);
    }
    mutable int layouts = 0;
};

// Painting again lays nothing out again; a change of what the layout depends on does.
TEST_F(LabelTest, ItsLayoutIsKeptUntilTextFontWidthOrMeasurerChange)
{
    const auto counting = std::make_shared<CountingMeasurer>();
    // The counting measurer is installed before the label exists, so every layout of this label
    // goes through it.
    TextMeasurer::setShared(counting);
    const auto shown = label("abc def", QRectF(0, 0, 100, 30));
    struct Step {
        const char *name;
        std::function<void()> change;
        int layouts;
    };
    // Counts are running totals. A new text, font, width or measurer each adds exactly one layout.
    // Repainting, the same text, a colour change or a taller frame with the same width add none.
    // Setting the same measurer again still counts.
    const Step steps[] = {
        {"painted", [] {}, 1},
        {"painted again", [] {}, 1},
        {"the same text", [&] { shown->setText("abc def"); }, 1},
        {"colour", [&] { shown->setTextColor(Qt::red); }, 1},
        {"taller, still one line", [&] { shown->setFrame(QRectF(0, 0, 100, 60)); }, 1},
        {"other text", [&] { shown->setText("xyz"); }, 2},
        {"font", [&] { shown->setFont(Font::system(12)); }, 3},
        {"narrower", [&] { shown->setFrame(QRectF(0, 0, 50, 60)); }, 4},
        {"measurer", [&] { TextMeasurer::setShared(counting); }, 5},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        render();
        EXPECT_EQ(counting->layouts, step.layouts);
    }
}

TEST_F(LabelTest, StartsWithThePhonesDefaults)
{
    // Built directly rather than with makeView, to read the defaults untouched.
    const Label plain;
    EXPECT_EQ(plain.font(), Font::system(17));
    EXPECT_EQ(plain.textColor(), QColor(Qt::black));
    EXPECT_EQ(plain.numberOfLines(), 1);
    EXPECT_FALSE(plain.isUserInteractionEnabled());
}

TEST_F(LabelTest, SizeToFitMeasuresOneLineOrWrapsInTheWidth)
{
    // Twelve characters at 10 points make one line of 120 × 12. sizeToFit widens the frame past 50
    // and keeps the origin 5, 5.
    const auto single = label("abcdefghijkl", QRectF(5, 5, 50, 0));
    single->sizeToFit();
    EXPECT_EQ(single->frame(), QRectF(5, 5, 120, 12));

    // Wrapped at 50 points, five characters fit a line, so twelve characters take three lines
    // (36). A limit of two lines gives 24.
    const auto multi = label("abcdefghijkl", QRectF(0, 0, 50, 0));
    multi->setNumberOfLines(0);
    multi->sizeToFit();
    EXPECT_EQ(multi->frame().size(), QSizeF(50, 36));
    multi->setNumberOfLines(2);
    multi->sizeToFit();
    EXPECT_EQ(multi->frame().size(), QSizeF(50, 24));
}

TEST_F(LabelTest, ShowsTheLinesThatFitAndCutsTheLastOne)
{
    struct Case {
        int numberOfLines;
        double height;
        std::vector<QString> lines;
    };
    // Twenty-six letters at 10 points fill 10 per 100-point line. A cut line gives its tenth place
    // to "…". A height of 25 holds two 12-point lines, and 5 still shows one.
    const std::vector<Case> cases = {
        {1,
         100,
         {
             "abcdefghi…",
         }},
        {2, 100, {"abcdefghij", "klmnopqrs…"}},
        {0, 100, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        {0, 25, {"abcdefghij", "klmnopqrs…"}},  // the bounds hold two lines
        {0, 5, {"abcdefghi…"}},                 // never fewer than one
    };
    for (const Case &c : cases) {
        const auto shown = label("abcdefghijklmnopqrstuvwxyz", QRectF(0, 0, 100, c.height));
        shown->setNumberOfLines(c.numberOfLines);
        EXPECT_EQ(lineTexts(*shown), c.lines) << c.numberOfLines << " lines in " << c.height;
    }
}

TEST_F(LabelTest, CentresItsLinesDownTheBoundsAndAlignsThemAcross)
{
    // Glyphs are drawn by the real font, so look only at where ink appears.
    const auto inkColumns = [this](HorizontalAlignment alignment) {
        // For one alignment, draws "iiii" at size 20 in a 300 × 100 label. It scans for dark
        // pixels (lightness below 128) to find the first and last inked columns and the topmost
        // inked row, which are then compared with thirds of the width.
        root->removeAllSubviews();
        const auto shown = label("iiii", QRectF(0, 0, 300, 100));
        shown->setTextAlignment(alignment);
        shown->setFont(Font::system(20));
        const QImage image = render();
        int first = -1;
        int last = -1;
        int top = -1;
        for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 100; ++y)
                if (image.pixelColor(x, y).lightness() < 128) {
                    if (first < 0) first = x;
                    last = x;
                    if (top < 0 || y < top) top = y;
                }
        return std::tuple{first, last, top};
    };
    const auto [leftFirst, leftLast, leftTop] = inkColumns(HorizontalAlignment::Left);
    const auto [centreFirst, centreLast, centreTop] = inkColumns(HorizontalAlignment::Center);
    const auto [rightFirst, rightLast, rightTop] = inkColumns(HorizontalAlignment::Right);
    EXPECT_LT(leftLast, 100);
    EXPECT_GT(centreFirst, 100);
    EXPECT_LT(centreLast, 200);
    EXPECT_GT(rightFirst, 200);
    EXPECT_GT(leftTop, 30);  // one 24-point line centred in 100 points starts near 38
    EXPECT_EQ(leftTop, centreTop);
    EXPECT_EQ(leftTop, rightTop);
}

TEST_F(LabelTest, DrawsChineseWithTheCjkFont)
{
    // Clears the shared measurer so text is measured with the real font. The width is therefore
    // checked within one point.
    TextMeasurer::setShared(nullptr);
    const auto shown = makeView<Label>(QRectF(10, 10, 200, 40));
    shown->setText(QString::fromUtf8("中文标签"));
    shown->setFont(Font::system(20));
    shown->setTextColor(Qt::black);
    root->addSubview(shown);
    shown->sizeToFit();
    EXPECT_NEAR(shown->frame().width(), 80, 1);  // four full-width characters of 20 points

    const QImage image = render();
    int ink = 0;
    // Counts dark pixels in the 80 × 40 area starting at the label's origin of 10, 10.
    for (int x = 10; x < 90; ++x)
        for (int y = 10; y < 50; ++y)
            if (image.pixelColor(x, y).lightness() < 100) ++ink;
    EXPECT_GT(ink, 200);  // strokes of real glyphs, not a few boxes
}

}  // namespace
