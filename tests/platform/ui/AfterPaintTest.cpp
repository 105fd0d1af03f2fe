/*
 * Tests afterPaintWhere, which runs a piece of work once, after a paint of the widget is over, if
 * a condition holds then. SetUp shows a 40 by 40 widget and pumps the event loop until its first
 * paints are done, so each test starts from a quiet widget.
 */
#include "platform/ui/AfterPaint.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "support/Pump.h"

namespace {

using platform::afterPaintWhere;

class AfterPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        widget.resize(40, 40);
        widget.show();
        ASSERT_TRUE(pumpUntil([&] { return widget.isVisible(); }));
        // With a condition that never holds, pumpUntil just runs the event loop up to its limit of
        // 20.
        pumpUntil([] { return false; }, 20);
    }

    // A paint of the widget, and the turns after it.
    void paintOnce()
    {
        widget.repaint();
        pumpUntil([] { return false; }, 20);
    }

    QWidget widget;
    bool ready = false;
    int ran = 0;
};

TEST_F(AfterPaintTest, TheWorkRunsOnceAfterTheFirstPaintThatEndsReady)
{
    // Painting while not ready runs nothing, and becoming ready without a paint runs nothing. A
    // repaint made while not ready and followed by ready runs the work, because the condition is
    // asked only after the paint is over.
    afterPaintWhere(
        &widget, [&] { return ready; }, [&] { ++ran; });
    paintOnce();
    EXPECT_EQ(ran, 0) << "painted, not ready";
    ready = true;
    pumpUntil([] { return false; }, 20);
    EXPECT_EQ(ran, 0) << "ready, not painted since";
    ready = false;
    widget.repaint();
    ready = true;
    pumpUntil([] { return false; }, 20);
    EXPECT_EQ(ran, 1) << "asked once the paint is over";
    paintOnce();
    EXPECT_EQ(ran, 1) << "once";
}

TEST_F(AfterPaintTest, ADeletedWatchRunsNothingAndNoWidgetRunsTheWorkAtOnce)
{
    ready = true;
    // Deleting the watch object that is returned cancels the work, even though ready is already
    // true.
    delete afterPaintWhere(
        &widget, [&] { return ready; }, [&] { ++ran; })
        .data();
    paintOnce();
    EXPECT_EQ(ran, 0);
    // With no widget, no watch is made: a null handle comes back and the work runs at once, even
    // though its condition returns false.
    EXPECT_FALSE(afterPaintWhere(
        nullptr, [] { return false; }, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
}

}  // namespace
