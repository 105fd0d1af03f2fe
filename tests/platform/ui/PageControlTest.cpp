/*
 * Checks PageControl's size for a page count, the clamping of the current page into range, and the
 * drawing of its dots through VisualFixture's render().
 */
#include "platform/ui/PageControl.h"

#include "platform/ui/VisualFixture.h"

using namespace platform;

namespace {

class PageControlTest : public VisualFixture {};

TEST_F(PageControlTest, SizesForItsPagesAndKeepsTheCurrentPageInRange)
{
    // The width grows by 16 with each page after the first, and zero pages give zero width. The
    // height is 37 either way.
    EXPECT_EQ(PageControl::sizeForNumberOfPages(3), QSizeF(2 * 16 + 7, 37));
    EXPECT_EQ(PageControl::sizeForNumberOfPages(0), QSizeF(0, 37));
    PageControl dots;
    dots.setNumberOfPages(4);
    // 9 is clamped to 3, the last of four pages. Cutting to two pages clamps to 1, and −1 becomes
    // 0.
    dots.setCurrentPage(9);
    EXPECT_EQ(dots.currentPage(), 3);
    dots.setNumberOfPages(2);
    EXPECT_EQ(dots.currentPage(), 1);
    dots.setCurrentPage(-1);
    EXPECT_EQ(dots.currentPage(), 0);
}

TEST_F(PageControlTest, DrawsTheCurrentDotInItsOwnColourCentredInTheBounds)
{
    const auto background = addView(QRectF(0, 0, 320, 37), Qt::black);
    const auto dots = makeView<PageControl>(QRectF(0, 0, 320, 37));
    dots->setNumberOfPages(3);
    dots->setCurrentPage(1);
    dots->setCurrentPageIndicatorTintColor(Qt::red);
    background->addSubview(dots);
    // Page 1 of 3 is the middle dot, centred in 320 × 37 at (160, 18.5).
    EXPECT_EQ(dots->dotCenter(1), QPointF(160, 18.5));

    const QImage image = render();
    EXPECT_TRUE(colorNear(image.pixelColor(160, 18), Qt::red));
    // 16 points left of the centre dot, where page 0's dot falls at the 16-point step.
    const QColor other = image.pixelColor(144, 18);
    EXPECT_GT(other.lightness(), 40);  // the translucent white of the other dots
    EXPECT_LT(other.lightness(), 200);
}

}  // namespace
