/*
 * Checks TextView's wrapping and content-size arithmetic under the fixture's fixed-metrics text
 * measurer, and its top-aligned, clipped drawing in a rendered window.
 */
#include "platform/ui/TextView.h"

#include "platform/ui/VisualFixture.h"

using namespace platform;

namespace {

class TextViewTest : public VisualFixture {};

TEST_F(TextViewTest, WrapsInsideTheInsetsAndPaddingAndReportsItsContentHeight)
{
    TextView view(QRectF(0, 0, 110, 20));
    view.setFont(Font::system(10));
    // With 5 points of padding on each side, 110 leaves 100, so the 10-point font fits 10
    // characters a line and 25 characters wrap into 3 lines.
    view.setText("abcdefghijklmnopqrstuvwxy");  // 25 characters, 10 a line in 110 − 2 × 5
    EXPECT_EQ(view.laidOutText().lines.size(), 3u);
    // Each line is 12 high, and the insets add 8 above and 8 below: 3 × 12 + 16 = 52.
    EXPECT_EQ(view.contentSize(), QSizeF(110, 3 * 12 + 16));

    view.setTextContainerInset(EdgeInsets{0, 0, 0, 0});
    // With no insets, 60 wide less 2 × 5 padding leaves 50, i.e. 5 characters a line, so 25
    // characters take 5 lines of 12.
    EXPECT_EQ(view.sizeThatFits(QSizeF(60, 0)), QSizeF(60, 5 * 12));
}

TEST_F(TextViewTest, DrawsFromTheTopAndClipsToItsBounds)
{
    const auto view = makeView<TextView>(QRectF(0, 0, 200, 40));
    view->setFont(Font::system(20));
    view->setText("I\nI\nI\nI");
    root->addSubview(view);
    const QImage image = render();
    int inkTop = -1;
    int inkBottom = -1;
    // Rows are scanned down to 100, below the view's 40, so ink drawn past the bounds would be
    // found.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                if (inkTop < 0) inkTop = y;
                inkBottom = y;
            }
    EXPECT_GE(inkTop, 8);  // below the 8-point top inset
    EXPECT_LT(inkTop, 20);
    EXPECT_LT(inkBottom, 40);  // the lines that overflow are cut
    EXPECT_TRUE(view->isUserInteractionEnabled());
}

}  // namespace
