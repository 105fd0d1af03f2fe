/*
 * Checks WindowSettleWait::run, which takes a window, a longest wait in seconds and a piece of
 * work, and checks the isStill test alongside it. The fixture shows a navigation controller and
 * counts the host widget's paint events. It moves the test clock with advance and runs the Qt
 * event loop with pumpUntil. The tests expect the work to run at once on a hidden or still window,
 * to be held while a push transition or an animation moves, and to run once on the first paint
 * after motion ends. They also expect it to run at the longest wait when motion outlasts that wait
 * or the window is replaced.
 */
#include "platform/web/WindowSettleWait.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>

#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include "support/ScreenTestBase.h"

namespace {

using platform::WindowSettleWait;

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        // Returning false passes the paint on to the widget, so counting never changes what is
        // drawn.
        return false;
    }
    int count = 0;
};

class WindowSettleWaitTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        navigation =
            showInNavigation<platform::NavigationController>(std::make_shared<platform::ViewController>());
        // Moving the clock a second before each test lets the first test expect isStill right
        // after showWindow.
        advance(1);
    }

    void showWindow()
    {
        window().show();
        // pumpUntil returns false if the condition never holds, and the ASSERT then ends the test
        // before paints is made.
        ASSERT_TRUE(pumpUntil([&] { return window().hostWidget()->isVisible(); }));
        paints = std::make_unique<PaintCount>(window().hostWidget());
    }

    // The window painted once more, with what came of it.
    void paintOnce()
    {
        const int before = paints->count;
        window().setNeedsDisplay();
        // The count taken before setNeedsDisplay means only a paint asked for here satisfies the
        // wait.
        ASSERT_TRUE(pumpUntil([&] { return paints->count > before; }));
        // The condition is never true, so this just runs events for the limit given, letting work
        // queued by the paint run before the caller checks ran.
        pumpUntil([] { return false; }, 20);
    }

    void wait(double longestWait = 0.5)
    {
        // Each run of the work increments ran, so ran counts how often the work has run, not just
        // whether it did.
        WindowSettleWait::run(&window(), longestWait, [this] { ++ran; });
    }

    std::shared_ptr<platform::NavigationController> navigation;
    std::unique_ptr<PaintCount> paints;
    int ran = 0;
};

TEST_F(WindowSettleWaitTest, AWindowNotShownOrStillRunsTheWorkAtOnce)
{
    wait();
    EXPECT_EQ(ran, 1) << "not shown";
    showWindow();
    EXPECT_TRUE(WindowSettleWait::isStill(window()));
    wait();
    EXPECT_EQ(ran, 2) << "shown, nothing moving";
}

TEST_F(WindowSettleWaitTest, AScreenSlidingInHoldsTheWorkUntilAPaintShowsItInPlace)
{
    showWindow();
    navigation->pushViewController(std::make_shared<platform::ViewController>(), true);
    EXPECT_FALSE(WindowSettleWait::isStill(window()));
    wait();
    EXPECT_EQ(ran, 0);
    advance(platform::ViewController::kTransitionDuration / 2);
    paintOnce();
    EXPECT_EQ(ran, 0) << "half way in";
    advance(platform::ViewController::kTransitionDuration / 2);
    EXPECT_TRUE(WindowSettleWait::isStill(window()));
    // Motion has ended here, but the work still waits for a paint of the window in its final
    // position.
    EXPECT_EQ(ran, 0) << "in place, but not painted so yet";
    paintOnce();
    EXPECT_EQ(ran, 1);
    advance(1);
    paintOnce();
    EXPECT_EQ(ran, 1) << "once";
}

TEST_F(WindowSettleWaitTest, WhatMovesForLongerThanTheLongestWaitHoldsTheWorkNoLonger)
{
    showWindow();
    const auto view = platform::View::make(QRectF(0, 100, 50, 50));
    navigation->topViewController()->view()->addSubview(view);
    // A five-second fade is far longer than the 0.5 longest wait passed to wait() below.
    platform::Animator::animate(5, [&] { view->setAlpha(0.2); });
    wait(0.5);
    advance(0.4);
    paintOnce();
    EXPECT_EQ(ran, 0);
    // 0.4 + 0.1 reaches the 0.5 limit, and the work runs without another paint while the fade goes
    // on.
    advance(0.1);
    EXPECT_EQ(ran, 1) << "at the longest wait, still fading";
}

TEST_F(WindowSettleWaitTest, AWindowThatGoesWhileMovingLetsTheWorkRunAtTheLongestWait)
{
    showWindow();
    navigation->pushViewController(std::make_shared<platform::ViewController>(), true);
    wait(0.5);
    // The paint counter watches the host widget of the window about to be replaced, so it is
    // dropped first.
    paints.reset();
    useDevice(375, 667);  // a new window in place of the shown one
    EXPECT_EQ(ran, 0);
    advance(0.5);
    EXPECT_EQ(ran, 1);
}

}  // namespace
