/*
 * Checks the pause and resume helpers on a repeating one-second timer that runs on a manual shared
 * clock, so time moves only when a test advances it. Each test counts firings through the callback
 * set up in SetUp. Pausing must hold firings back while the timer stays valid, resuming must
 * restart the one-second rhythm, and an invalidated timer must stay silent whatever is called on
 * it.
 */
#include "home/NSTimerAddition.h"

#include <gtest/gtest.h>

using platform::Clock;
using platform::Timer;

namespace {

class NSTimerAdditionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        timer = Timer::scheduled(1.0, true, [this](Timer &) { ++fired; });
    }

    static void advance(double seconds) { Clock::shared().advance(seconds); }

    int fired = 0;
    std::shared_ptr<Timer> timer;
};

TEST_F(NSTimerAdditionTest, PausedTimerWaitsAndResumesWithItsInterval)
{
    NSTimerAddition::pauseTimer(*timer);
    advance(5);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer->isValid());

    NSTimerAddition::resumeTimer(*timer);
    // Advancing by zero shows that a resumed timer fires at once: the count goes from 0 to 1 with
    // no time passing, then reaches 2 one second later.
    advance(0);
    EXPECT_EQ(fired, 1);
    advance(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(NSTimerAdditionTest, ResumesAfterTheGivenInterval)
{
    NSTimerAddition::pauseTimer(*timer);
    NSTimerAddition::resumeTimerAfterTimeInterval(*timer, 2.5);
    advance(2.4);
    EXPECT_EQ(fired, 0);
    advance(0.1);
    EXPECT_EQ(fired, 1);
    advance(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(NSTimerAdditionTest, LeavesAnInvalidatedTimerAlone)
{
    timer->invalidate();
    NSTimerAddition::resumeTimer(*timer);
    NSTimerAddition::resumeTimerAfterTimeInterval(*timer, 1);
    NSTimerAddition::pauseTimer(*timer);
    advance(5);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(timer->isValid());
}

}  // namespace
