/*
 * Checks Animator on views placed by VisualFixture. A change made inside an animation block sets
 * the model value at once, and the presentation value follows the fixture's clock as advance()
 * moves it. Each completion reports whether its animation ran to the end, and a later change or a
 * direct set interrupts an earlier one. record() gathers those flags in call order, so a test can
 * compare the whole sequence. Progress animations step a callback from 0 to 1 and stop when their
 * owner is released.
 */
#include "platform/ui/Animator.h"

#include "platform/ui/VisualFixture.h"

using namespace platform;

namespace {

class AnimatorTest : public VisualFixture {
protected:
    // Records each completion's `finished`.
    Animator::Completion record()
    {
        // Every Completion made here appends to the same vector, so two animations in one test
        // give a sequence such as {false, true}.
        return [this](bool finished) { completions.push_back(finished); };
    }
    std::vector<bool> completions;
};

TEST_F(AnimatorTest, AlphaMovesOnTheClockWhileTheModelHoldsTheEndValue)
{
    const auto view = addView(QRectF(0, 0, 10, 10), Qt::red);
    view->setAlpha(0);
    // The count is taken first and checked with EXPECT_LE at the end, so the test still holds if
    // other animations are running in the shared Animator.
    const std::size_t runningBefore = Animator::runningCount();
    Animator::animate(
        1.0, [&] { view->setAlpha(1); }, record(), AnimationCurve::Linear);
    // The change block has already run, so the model reads 1 before any time passes while the
    // screen still shows 0.
    EXPECT_EQ(view->alpha(), 1.0);
    EXPECT_EQ(view->presentationAlpha(), 0.0);
    advance(0.25);
    // Linear over 1.0 s: after 0.25 s the alpha is a quarter of the way from 0 to 1.
    EXPECT_NEAR(view->presentationAlpha(), 0.25, 1e-9);
    EXPECT_TRUE(completions.empty());
    // 0.25 + 0.75 reaches the full second, so the value is exactly 1 and the completion reports
    // true.
    advance(0.75);
    EXPECT_EQ(view->presentationAlpha(), 1.0);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_LE(Animator::runningCount(), runningBefore);
}

TEST_F(AnimatorTest, AFrameEasesInAndOutAndIsDrawnWhereItIsOnTheWay)
{
    const auto view = addView(QRectF(0, 0, 20, 20), Qt::blue);
    Animator::animate(
        0.3, [&] { view->setFrame(QRectF(200, 0, 20, 20)); }, record());
    // No curve is given, so the default easing applies. A quarter of the 0.3 s is 0.075 s, where
    // linear would put x at 200 × 0.25 = 50.
    advance(0.075);
    EXPECT_LT(view->presentationFrame().x(), 50);  // slower than linear at the start
    advance(0.075);
    // At half the duration the eased value is also halfway, 100 of 200.
    EXPECT_NEAR(view->presentationFrame().x(), 100, 1);
    const QImage image = render();
    // x 110 falls in the drawn frame 100..120. x 210 lies in the model frame 200..220 but is still
    // white, because drawing follows the presentation frame.
    EXPECT_TRUE(colorNear(image.pixelColor(110, 10), Qt::blue));
    EXPECT_TRUE(colorNear(image.pixelColor(210, 10), Qt::white));
    // Touches go by the model frame, as on the phone.
    EXPECT_EQ(window->hitTest(QPointF(210, 10)), view.get());
    // 0.075 + 0.075 + 0.15 completes the 0.3 s.
    advance(0.15);
    EXPECT_EQ(view->presentationFrame(), QRectF(200, 0, 20, 20));
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(AnimatorTest, ZeroDurationAppliesAtOnceAndCompletesInALaterTurn)
{
    const auto view = addView(QRectF(0, 0, 10, 10));
    Animator::animate(
        0, [&] { view->setAlpha(0.5); }, record());
    // With zero duration the screen matches the model at once, but the completion is held back
    // until the next advance, even advance(0).
    EXPECT_EQ(view->presentationAlpha(), 0.5);
    EXPECT_TRUE(completions.empty());
    advance(0);
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(AnimatorTest, ALaterChangeTakesOverAndTheFirstCompletesUnfinished)
{
    const auto view = addView(QRectF(0, 0, 10, 10));
    Animator::animate(
        1.0, [&] { view->setAlpha(0); }, record(), AnimationCurve::Linear);
    // Halfway through the fade the screen shows 0.5. The second animation starts from that
    // on-screen value, not from the model's 0.
    advance(0.5);
    Animator::animate(
        1.0, [&] { view->setAlpha(1); }, record(), AnimationCurve::Linear);
    EXPECT_NEAR(view->presentationAlpha(), 0.5, 1e-9);  // starts from what is on screen
    advance(0.1);
    // The interrupted first animation reports false on the next advance, not inside the second
    // animate call.
    EXPECT_EQ(completions, std::vector<bool>{false});
    advance(0.9);
    // The second animation runs its own full second from when it started: 0.1 + 0.9.
    EXPECT_EQ(completions, (std::vector<bool>{false, true}));
}

TEST_F(AnimatorTest, SettingThePropertyOutsideAnAnimationJumpsToIt)
{
    const auto view = addView(QRectF(0, 0, 10, 10));
    Animator::animate(
        1.0, [&] { view->setFrame(QRectF(100, 0, 10, 10)); }, record());
    advance(0.5);
    // A set outside any animation block moves the screen to the new frame at once and cancels the
    // running animation.
    view->setFrame(QRectF(50, 50, 10, 10));
    EXPECT_EQ(view->presentationFrame(), QRectF(50, 50, 10, 10));
    advance(1.0);
    EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(AnimatorTest, AViewReleasedMidAnimationEndsItSilently)
{
    auto view = View::make(QRectF(0, 0, 10, 10));
    root->addSubview(view);
    const std::size_t runningBefore = Animator::runningCount();
    Animator::animate(
        0.3, [&] { view->setAlpha(0); }, record());
    // Removing the view and dropping the only shared pointer releases it. The animation then ends
    // without calling its completion, and the running count falls back.
    view->removeFromSuperview();
    view.reset();
    advance(1.0);
    EXPECT_TRUE(completions.empty());
    EXPECT_LE(Animator::runningCount(), runningBefore);
}

TEST_F(AnimatorTest, AnAnimationWithNothingToMoveStillTakesItsDuration)
{
    // An empty block still waits the full 2.0 s: nothing at 1.9, true at 2.0.
    Animator::animate(
        2.0, [] {}, record());
    advance(1.9);
    EXPECT_TRUE(completions.empty());
    advance(0.1);
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(AnimatorTest, AProgressAnimationStepsToOneAndStopsWithItsOwner)
{
    auto owner = std::make_shared<int>(0);
    std::vector<double> steps;
    Animator::animateProgress(
        owner, 0.5, [&steps](double t) { steps.push_back(t); }, record(), AnimationCurve::Linear);
    // Linear over 0.5 s: the steps rise and the last one is exactly 1.0.
    advance(0.5);
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back(), 1.0);
    EXPECT_EQ(completions, std::vector<bool>{true});

    steps.clear();
    Animator::animateProgress(
        owner, 0.5, [&steps](double t) { steps.push_back(t); }, record());
    advance(0.1);
    const auto stepsBefore = steps.size();
    // Releasing the owner partway stops further steps, and this run never completes, so
    // completions still holds only the first run's flag.
    owner.reset();
    advance(1.0);
    EXPECT_EQ(steps.size(), stepsBefore);
    EXPECT_EQ(completions.size(), 1u);
}

}  // namespace
