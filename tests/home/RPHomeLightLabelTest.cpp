/*
 * Tests the countdown label against a shared clock set to manual mode, so its timer fires only
 * when a test advances the clock. initWithTime shows the time left minus one step as HH:MM:SS,
 * with whole days dropped, and updates once per second. The timer stops on the tick after the
 * label reaches zero. A second init replaces the running countdown, and the timer is freed along
 * with the label.
 */
#include "home/RPHomeLightLabel.h"

#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"

using platform::Clock;

namespace {

class RPHomeLightLabelTest : public ::testing::Test {
protected:
    // In manual mode the label's timer fires only on advance(), so each expected text follows the
    // test's own steps and not real time.
    void SetUp() override { Clock::shared().setManual(true); }

    static void advance(double seconds) { Clock::shared().advance(seconds); }
    // A label with no timer at all also counts as stopped.
    bool running() const { return label->timer() && label->timer()->isValid(); }

    std::shared_ptr<RPHomeLightLabel> label = platform::makeView<RPHomeLightLabel>(QRectF(0, 0, 150, 18));
};

TEST_F(RPHomeLightLabelTest, ShowsTheTimeLeftOneStepAheadWithoutWholeDays)
{
    struct Case {
        double time;
        const char *now;
        const char *secondLater;
    };
    // Each case drops one step and then whole days: 3661 − 1 = 3660 gives 01:01:00. With 86400
    // added, the same text shows. For 10.7 − 1 = 9.7, the fraction is cut to give 00:00:09. For
    // 36000 − 1, the text is 09:59:59.
    const Case cases[] = {
        {3661, "01:01:00", "01:00:59"},
        {86400 + 3661, "01:01:00", "01:00:59"},
        {10.7, "00:00:09", "00:00:08"},
        {36000, "09:59:59", "09:59:58"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.time);
        label->initWithTime(c.time);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.now));
        advance(1);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.secondLater));
    }
}

TEST_F(RPHomeLightLabelTest, StopsOneStepAfterReachingZero)
{
    // From 3 the label shows 2, reaches 00:00:00 after two more ticks while the timer is still
    // valid, and stops only on the next tick.
    label->initWithTime(3);
    EXPECT_EQ(label->text(), QStringLiteral("00:00:02"));
    advance(2);
    EXPECT_EQ(label->text(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(running());
    advance(1);
    EXPECT_FALSE(running());
    EXPECT_EQ(label->text(), QStringLiteral("00:00:00"));
}

TEST_F(RPHomeLightLabelTest, LittleOrNoTimeShowsZeroAndStopsAtTheNextStep)
{
    // Half a second, zero and a negative time all show zero, yet the timer still runs for one more
    // tick.
    for (const double time : {0.5, 0.0, -30.0}) {
        SCOPED_TRACE(time);
        label->initWithTime(time);
        EXPECT_EQ(label->text(), QStringLiteral("00:00:00"));
        EXPECT_TRUE(running());
        advance(1);
        EXPECT_FALSE(running());
        EXPECT_EQ(label->text(), QStringLiteral("00:00:00"));
    }
}

TEST_F(RPHomeLightLabelTest, ARestartReplacesTheRunningCountdown)
{
    label->initWithTime(100);
    advance(0.5);
    // The restart comes half a second into the first countdown. Only the new count of 50 ticks: it
    // shows 49 at once and 48 one second later, tempTime follows, and the entity is kept.
    label->initWithEntity(std::make_shared<RPHomeLightProductEntity>(), 50);
    EXPECT_EQ(label->text(), QStringLiteral("00:00:49"));
    advance(1);
    EXPECT_EQ(label->text(), QStringLiteral("00:00:48"));
    EXPECT_DOUBLE_EQ(label->tempTime(), 48);
    EXPECT_NE(label->entity(), nullptr);
}

TEST_F(RPHomeLightLabelTest, TheCountdownGoesWithTheLabel)
{
    label->initWithTime(100);
    // The weak pointer watches the timer without keeping it alive. Advancing the clock after the
    // reset runs with no label left for the timer to reach.
    const std::weak_ptr<platform::Timer> timer = label->timer();
    label.reset();
    EXPECT_TRUE(timer.expired());
    advance(5);
}

}  // namespace
