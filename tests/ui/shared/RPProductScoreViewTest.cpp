/*
 * Tests the star-rating view placed at (20, 100) on a shown screen, where every star takes one
 * 19-point pitch and the stars begin one pitch in from the view's left edge. The fixture attaches
 * a delegate that records what it is told, and it sends taps and drags at window points measured
 * in pitches. Each test then checks three things: the chosen star count, the width of the clipped
 * red layer over the grey stars, and the last number the delegate received.
 */
#include "ui/shared/RPProductScoreView.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ImageView.h"

#include "support/ScreenTestBase.h"

namespace {

class Levels : public RPProductScoreViewDelegate {
public:
    // Keeps every number the view reports, in order, so tests can read the last one or check that
    // one arrived at all.
    void changeLevel(qint64 starNumber) override { told.push_back(starNumber); }
    std::vector<qint64> told;
};

// The review screen's stars: 180 × 19 at (20, 100) of a plain screen.
class RPProductScoreViewTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        stars = platform::makeView<RPProductScoreView>(QRectF(20, 100, 180, kPitch));
        // The delegate is set before the view is shown, so the first touch already reaches the
        // recorder.
        stars->delegate = levels;
        auto screen = std::make_shared<platform::ViewController>();
        screen->view()->addSubview(stars);
        show(screen);
    }

    // A tap `pitches` star pitches into the view.
    void tapAt(double pitches) { window().touch(QPointF(20 + pitches * kPitch, 110)); }
    // Drags along the same row as tapAt, from one pitch offset to another.
    void slide(double fromPitches, double toPitches)
    {
        window().drag(QPointF(20 + fromPitches * kPitch, 110), QPointF(20 + toPitches * kPitch, 110), 10,
                      0.2);
    }
    double redWidth() const { return stars->redView()->frame().width(); }

    // One star's width plus its gap and the view's height, so tap positions and red widths can be
    // written in stars.
    static constexpr double kPitch = 19;
    std::shared_ptr<Levels> levels = std::make_shared<Levels>();
    std::shared_ptr<RPProductScoreView> stars;
};

TEST_F(RPProductScoreViewTest, BuildsFiveGreyAndFiveClippedRedStarsWithNoneShown)
{
    EXPECT_EQ(stars->starNumber, 0);
    EXPECT_TRUE(stars->enable);
    EXPECT_EQ(stars->redView()->frame(), QRectF());
    EXPECT_TRUE(stars->redView()->clipsToBounds());
    ASSERT_EQ(stars->greenView()->subviews().size(), 5u);
    ASSERT_EQ(stars->redView()->subviews().size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const QRectF star = stars->greenView()->subviews()[size_t(k)]->frame();
        // Star k is centred at 1.5 + k pitches, e.g. the first at 28.5 points, so a tap between 1
        // and 2 pitches lands on it.
        EXPECT_DOUBLE_EQ(star.center().x(), kPitch * (k + 1.5));
        EXPECT_DOUBLE_EQ(star.center().y(), kPitch * 0.5);
        // The size factor is a float in the view, hence the float-to-double comparison.
        EXPECT_DOUBLE_EQ(star.width(), kPitch * double(0.8f));
        EXPECT_EQ(stars->redView()->subviews()[size_t(k)]->frame(), star);
    }
}

TEST_F(RPProductScoreViewTest, ATapChoosesTheStarsLeftOfItAndTellsTheDelegate)
{
    struct Case {
        double at;  // in pitches
        qint64 stars;
        double width;  // in pitches
    };
    for (const Case &c : {Case{0.5, 1, 2}, Case{1.2, 1, 2}, Case{2.5, 2, 3}, Case{4.9, 4, 5}, Case{5.1, 5, 6},
                          Case{8.5, 5, 9}}) {
        SCOPED_TRACE(c.at);
        tapAt(c.at);
        EXPECT_EQ(stars->starNumber, c.stars);
        // The red layer reaches one pitch past the tap's whole pitch and is not capped at five
        // stars: 2.5 gives 2 stars and 57 points, while 8.5 gives 5 stars but 9 × 19 = 171 points.
        EXPECT_EQ(stars->redView()->frame(), QRectF(0, -0.4, c.width * kPitch, 21));
        EXPECT_EQ(levels->told.back(), c.stars);
    }
}

TEST_F(RPProductScoreViewTest, ASlideNeverEndsBelowOneStarAndIgnoresTheFarRight)
{
    // Starting right of the fifth star before anything is chosen leaves 0 stars and no red, yet
    // the delegate still hears 0.
    slide(8.5, 9.2);  // right of the fifth star before any choice
    EXPECT_EQ(stars->starNumber, 0);
    ASSERT_FALSE(levels->told.empty());
    EXPECT_EQ(levels->told.back(), 0) << "told 0 all the same";
    EXPECT_EQ(redWidth(), 0);

    // Sliding to the far left still keeps at least one star.
    slide(4.5, 0.2);
    EXPECT_EQ(stars->starNumber, 1);
    EXPECT_DOUBLE_EQ(redWidth(), 2 * kPitch);
    slide(1.5, 3.5);
    EXPECT_EQ(stars->starNumber, 3);
    EXPECT_DOUBLE_EQ(redWidth(), 4 * kPitch);
}

TEST_F(RPProductScoreViewTest, DisabledItChangesNothingButStillTellsTheDelegate)
{
    tapAt(2.5);
    stars->enable = false;
    // While disabled, neither a tap nor a slide changes the count or the red width, and the
    // delegate's last value stays 2.
    tapAt(4.5);
    slide(4.5, 1.0);
    EXPECT_EQ(stars->starNumber, 2);
    EXPECT_DOUBLE_EQ(redWidth(), 3 * kPitch);
    EXPECT_EQ(levels->told.back(), 2);

    // Writing the field directly does not redraw the red layer.
    stars->starNumber = 4;
    EXPECT_DOUBLE_EQ(redWidth(), 3 * kPitch) << "writing the number changes no picture";
}

}  // namespace
