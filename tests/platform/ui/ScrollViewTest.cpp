/*
 * Checks ScrollView on the manual clock, recording delegate callbacks in order through
 * RecordingDelegate. dragContent from the support helpers moves content and can let go with a
 * velocity. After that, flings and animated offsets step only when a test advances the clock.
 * Cases cover deceleration, edges and bounce, paging, insets, the wheel and disabled scrolling.
 * Others cover what a fling keeps alive, and a touch in a window that scrolls instead of tapping a
 * button.
 */
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

#include "support/Gestures.h"

using namespace platform;

namespace {

class RecordingDelegate : public ScrollViewDelegate {
public:
    // Every callback but didScroll is logged by name in the order it arrives.
    std::vector<std::string> events;
    // didScroll fires many times per drag, so it is only counted.
    int scrolls = 0;

    void scrollViewDidScroll(ScrollView &) override { ++scrolls; }
    void scrollViewWillBeginDragging(ScrollView &) override { events.push_back("willBeginDragging"); }
    void scrollViewWillEndDragging(ScrollView &, QPointF, QPointF &) override
    {
        // The proposed target offset is left as the view gave it.
        events.push_back("willEndDragging");
    }
    void scrollViewDidEndDragging(ScrollView &, bool decelerate) override
    {
        events.push_back(decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(ScrollView &) override { events.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(ScrollView &) override { events.push_back("didEndDecelerating"); }
    void scrollViewDidEndScrollingAnimation(ScrollView &) override
    {
        events.push_back("didEndScrollingAnimation");
    }
};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        scroll = makeView<ScrollView>(QRectF(0, 0, 320, 480));
        scroll->setContentSize(QSizeF(320, 2000));
        scroll->setDelegate(delegate);
    }

    std::shared_ptr<ScrollView> scroll;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(ScrollViewTest, DragMovesContentAgainstTheFingerAndReportsItsEvents)
{
    dragContent(*scroll, QPointF(0, -100));

    // A finger moving up 100 points moves the offset down 100.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 100));
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"willBeginDragging", "willEndDragging", "didEndDragging"}));
    EXPECT_GT(delegate->scrolls, 0);
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_FALSE(scroll->isDecelerating());
}

TEST_F(ScrollViewTest, FlingDeceleratesOnTheClockAndEndsOnce)
{
    // The release is at 1000 points per second upward, so the content keeps moving.
    dragContent(*scroll, QPointF(0, -100), QPointF(0, -1000));
    EXPECT_TRUE(scroll->isDecelerating());
    const double released = scroll->contentOffset().y();

    Clock::shared().advance(0.2);
    const double moving = scroll->contentOffset().y();
    EXPECT_GT(moving, released);
    Clock::shared().advance(5);

    EXPECT_FALSE(scroll->isDecelerating());
    // A fling of v points per second travels about v / 2 points in all.
    EXPECT_NEAR(scroll->contentOffset().y(), released + 1000 / 2.002, 1.0);
    // A fling reports decelerate on didEndDragging and then begins and ends decelerating exactly
    // once.
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"willBeginDragging", "willEndDragging", "didEndDragging(decelerate)",
                                        "willBeginDecelerating", "didEndDecelerating"}));
}

TEST_F(ScrollViewTest, FlingStopsAtTheEndOfTheContent)
{
    scroll->setContentOffset(QPointF(0, 1400));
    dragContent(*scroll, QPointF(0, -50), QPointF(0, -3000));
    Clock::shared().advance(10);

    // From 1400, a 3000 points-per-second fling would overshoot; it stops at the last offset, 2000
    // - 480 = 1520.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 2000 - 480));
}

TEST_F(ScrollViewTest, FinishDecelerationJumpsToWhereTheClockWouldHaveBroughtTheContent)
{
    const auto onTheClock = makeView<ScrollView>(scroll->frame());
    onTheClock->setContentSize(scroll->contentSize());
    // This twin view, run on the clock, gives the offset that finishDeceleration must reach at
    // once.
    dragContent(*onTheClock, QPointF(0, -100), QPointF(0, -1000));
    Clock::shared().advance(5);

    dragContent(*scroll, QPointF(0, -100), QPointF(0, -1000));
    scroll->finishDeceleration();

    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_EQ(scroll->contentOffset(), onTheClock->contentOffset());
    EXPECT_EQ(delegate->events.back(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, PullPastTheTopBouncesBackUnlessBouncingIsOff)
{
    scroll->dragBegan(QPointF(160, 240));
    scroll->dragMoved(QPointF(0, 100));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, -50)) << "half the finger's travel past the edge";
    scroll->dragEnded(QPointF());
    // After release, the bounce animation brings the offset back to 0 within kAnimationDuration.
    Clock::shared().advance(ScrollView::kAnimationDuration);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));

    scroll->setBounces(false);
    dragContent(*scroll, QPointF(0, 100));
    // With bounce off, the offset stays clamped at 0.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
}

TEST_F(ScrollViewTest, PagingSnapsToPageMultiples)
{
    struct Case {
        double dragX;
        double velocityX;
        double expectedPage;
    };
    const Case cases[] = {
        {-90, 0, 0},     // less than half a page: back
        {-200, 0, 1},    // more than half: on
        {-40, -800, 1},  // a short flick still turns the page
        {-40, 800, 0},   // a flick backwards keeps the page
        {-1500, 0, 2},   // never past the last page
    };
    for (const Case &c : cases) {
        // Each case gets a fresh pager of three 320-point pages, so no offset carries over between
        // cases.
        auto pager = makeView<ScrollView>(QRectF(0, 0, 320, 200));
        pager->setContentSize(QSizeF(3 * 320, 200));
        pager->setPagingEnabled(true);
        dragContent(*pager, QPointF(c.dragX, 0), QPointF(c.velocityX, 0));
        // One second is enough for the snap to its page to finish.
        Clock::shared().advance(1);
        EXPECT_EQ(pager->contentOffset(), QPointF(c.expectedPage * 320, 0)) << "drag " << c.dragX;
    }
}

TEST_F(ScrollViewTest, AnimatedOffsetStepsOnTheClockAndEndsWithItsOwnCall)
{
    scroll->setContentOffset(QPointF(0, 300), true);
    // An animated offset leaves the position unchanged until the clock advances.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    Clock::shared().advance(ScrollView::kAnimationDuration / 2);
    EXPECT_GT(scroll->contentOffset().y(), 0);
    EXPECT_LT(scroll->contentOffset().y(), 300);
    Clock::shared().advance(ScrollView::kAnimationDuration);

    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 300));
    // An offset set from code sends only its animation's end, with no drag or deceleration events.
    EXPECT_EQ(delegate->events, std::vector<std::string>{"didEndScrollingAnimation"});
}

TEST_F(ScrollViewTest, DisabledScrollingIgnoresDragsAndTheWheel)
{
    scroll->setScrollEnabled(false);
    dragContent(*scroll, QPointF(0, -100));
    // scrollWheel reports whether it scrolled.
    EXPECT_FALSE(scroll->scrollWheel(QPointF(0, 40)));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    EXPECT_TRUE(delegate->events.empty());

    scroll->setScrollEnabled(true);
    EXPECT_TRUE(scroll->scrollWheel(QPointF(0, 40)));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 40));
    EXPECT_TRUE(scroll->scrollWheel(QPointF(0, -400)));
    // -400 from 40 would reach -360; the wheel clamps at 0 instead of bouncing.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0)) << "the wheel stops at the edge";
}

TEST_F(ScrollViewTest, InsetWidensTheRestingRange)
{
    scroll->setContentInset(EdgeInsets{64, 0, 49, 0});
    EXPECT_EQ(scroll->minimumContentOffset(), QPointF(0, -64));
    // A top inset of 64 allows offsets down to -64, and a bottom inset of 49 raises the largest
    // offset to 1569.
    EXPECT_EQ(scroll->maximumContentOffset(), QPointF(0, 2000 + 49 - 480));

    scroll->scrollRectToVisible(QRectF(0, 1000, 10, 100), false);
    // The rect spans 1000 to 1100; bringing its bottom to the view's bottom edge gives 1100 - 480
    // = 620.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 1100 - 480));
}

TEST_F(ScrollViewTest, AFlingKeepsNeitherItsDelegateNorItsViewAlive)
{
    dragContent(*scroll, QPointF(0, -100), QPointF(0, -1000));
    const std::weak_ptr<RecordingDelegate> goneDelegate = delegate;
    delegate.reset();
    // Nothing else holds the delegate once the fixture lets go, not even a running fling.
    EXPECT_TRUE(goneDelegate.expired());
    const double released = scroll->contentOffset().y();
    Clock::shared().advance(0.2);
    EXPECT_GT(scroll->contentOffset().y(), released) << "the content moves on with nobody to tell";

    const std::weak_ptr<ScrollView> goneView = scroll;
    scroll.reset();
    // Freeing the view mid-fling leaves no scheduled step holding it, and the later advance runs
    // with it gone.
    EXPECT_TRUE(goneView.expired()) << "the motion's next step does not hold the view";
    Clock::shared().advance(5);
}

TEST_F(ScrollViewTest, TouchThatMovesScrollsAndCancelsTheButtonItStartedOn)
{
    Window window(QSizeF(320, 480));
    window.rootView()->addSubview(scroll);
    auto button = makeView<Button>(QRectF(60, 100, 200, 60));
    int taps = 0;
    button->addAction([&taps](Button &) { ++taps; });
    scroll->addSubview(button);

    // The drag starts inside the button at (160, 130) and ends 100 points higher; the scroll view
    // takes it, so the button gets no tap.
    window.drag(QPointF(160, 130), QPointF(160, 30), 10, 0.2);
    EXPECT_EQ(taps, 0);
    EXPECT_GT(scroll->contentOffset().y(), 90);
    // Ending the fling now keeps it from moving the offset after the reset below.
    scroll->finishDeceleration();

    scroll->setContentOffset(QPointF());
    // Back at the top, a plain tap on the button reaches its action.
    EXPECT_TRUE(window.tap(button.get()));
    EXPECT_EQ(taps, 1);
}

}  // namespace
