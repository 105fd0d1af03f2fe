/*
 * Tests ActivityIndicator: a fixed size for each style, staying hidden while stopped unless
 * hidesWhenStopped is turned off, spokes that step with the fixture's clock, and drawing centred
 * in a frame larger than itself.
 */
#include "platform/ui/ActivityIndicator.h"

#include "platform/ui/VisualFixture.h"

using namespace platform;

namespace {

class ActivityIndicatorTest : public VisualFixture {};

TEST_F(ActivityIndicatorTest, ShowsOnlyWhileAnimatingUnlessToldOtherwise)
{
    ActivityIndicator spinner(ActivityIndicator::Style::Gray);
    // The Gray style is 20 square, and WhiteLarge is 37.
    EXPECT_EQ(spinner.frame().size(), QSizeF(20, 20));
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_FALSE(spinner.isHidden());
    EXPECT_TRUE(spinner.isAnimating());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());
    spinner.setHidesWhenStopped(false);
    EXPECT_FALSE(spinner.isHidden());
    EXPECT_EQ(ActivityIndicator(ActivityIndicator::Style::WhiteLarge).frame().size(), QSizeF(37, 37));
}

TEST_F(ActivityIndicatorTest, TurnsOnTheClockAndCentresAtItsSizeInALargerFrame)
{
    const auto spinner = makeView<ActivityIndicator>(QRectF(0, 0, 100, 100), ActivityIndicator::Style::Gray);
    root->addSubview(spinner);
    spinner->startAnimating();
    const int first = spinner->leadingSpoke();
    advance(0.25);
    // A quarter second moves the leading spoke on by three places, wrapping around modulo kSpokes.
    EXPECT_EQ(spinner->leadingSpoke(), (first + 3) % ActivityIndicator::kSpokes);

    const QImage image = render();
    // The 20-point spinner is centred in a 100-point frame, so the corner stays white and ink lies
    // only around 40 to 60.
    EXPECT_TRUE(colorNear(image.pixelColor(5, 5), Qt::white));
    bool inkNearCentre = false;
    for (int x = 40; x < 60; ++x)
        for (int y = 40; y < 60; ++y) inkNearCentre |= image.pixelColor(x, y).lightness() < 220;
    EXPECT_TRUE(inkNearCentre);
}

TEST_F(ActivityIndicatorTest, AReleasedSpinnerLeavesNothingTicking)
{
    auto spinner = makeView<ActivityIndicator>();
    root->addSubview(spinner);
    spinner->startAnimating();
    // The weak pointer expires only if nothing else, such as the animation's ticker, still owns
    // the view.
    std::weak_ptr<ActivityIndicator> weak = spinner;
    spinner->removeFromSuperview();
    spinner.reset();
    EXPECT_TRUE(weak.expired());
    advance(1.0);  // a ticker that outlived its view would crash here
}

}  // namespace
