/*
 * Checks Timer against the shared Clock in manual mode, so time moves only when a test calls
 * advance(), and due timers fire inside that call, even for advance(0). Each test schedules
 * timers, advances the clock, and compares the fire times or counters it recorded with the
 * expected schedule. The callback from record() appends clock.now() to fires, so a fire list reads
 * as the clock times at which each callback ran. Because the Clock is one shared object, manual
 * mode is switched on before each test and off after it.
 */
#include "platform/foundation/Timer.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Clock;
using platform::Timer;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { clock.setManual(true); }
    // Switching manual mode off again keeps later tests in the same process from inheriting a
    // clock that only moves by hand.
    void TearDown() override { clock.setManual(false); }

    // Timers made by Timer::scheduled fire on this same shared clock, which is why advancing it
    // here drives them.
    Clock &clock = Clock::shared();
    std::vector<double> fires;
    auto record()
    {
        // The lambda captures this, so it must not outlive the fixture; every timer here is a
        // local of the test body and goes first.
        return [this](Timer &) { fires.push_back(clock.now()); };
    }
};

TEST_F(TimerTest, RepeatingTimerFiresEachPeriod)
{
    const auto timer = Timer::scheduled(1.0, true, record());
    // From 0, advancing 3.5 passes the due times 1, 2 and 3; the next one, 4, is still ahead.
    clock.advance(3.5);
    EXPECT_EQ(fires, (std::vector<double>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(timer->fireDate(), 4);
    EXPECT_TRUE(timer->isValid());
}

TEST_F(TimerTest, OneShotFiresOnceAndEnds)
{
    const auto timer = Timer::scheduled(0.5, false, record());
    // The one-shot fires at 0.5 and then ends, so the remaining 4.5 seconds bring nothing more.
    clock.advance(5);
    EXPECT_EQ(fires, (std::vector<double>{0.5}));
    EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerTest, NextFireFollowsTheScheduleSkippingMissedPeriods)
{
    const auto timer = Timer::scheduled(1.0, true, record());
    clock.advance(10);
    fires.clear();
    timer->setFireDate(clock.now() - 2.5);  // three periods late: fires once, then keeps the old phase
    clock.advance(0);
    EXPECT_EQ(fires, (std::vector<double>{10}));
    // Set to 7.5 with the clock at 10, the timer fires once at 10, then steps by whole periods
    // from 7.5 (8.5, 9.5, 10.5) to the first date after now.
    EXPECT_DOUBLE_EQ(timer->fireDate(), 10.5);
}

TEST_F(TimerTest, DistantFuturePausesAndSetFireDateResumes)
{
    const auto timer = Timer::scheduled(3.0, true, record());
    clock.advance(3);
    // distantFuture() parks the timer: after its fire at 3, advancing to 33 brings no further
    // fire.
    timer->setFireDate(Timer::distantFuture());
    clock.advance(30);
    EXPECT_EQ(fires, (std::vector<double>{3}));
    EXPECT_TRUE(timer->isValid()) << "pausing is not invalidating";

    // Setting the fire date to now resumes at 33. A later date of 36 with the 3-second period and
    // 6 seconds of advance gives 36 and 39, so the repeat counts from the date that was set.
    timer->setFireDate(clock.now());
    clock.advance(0);
    EXPECT_EQ(fires, (std::vector<double>{3, 33}));
    timer->setFireDate(clock.now() + 3.0);
    clock.advance(6);
    EXPECT_EQ(fires, (std::vector<double>{3, 33, 36, 39}));
}

TEST_F(TimerTest, InvalidateStopsForGood)
{
    const auto timer = Timer::scheduled(1.0, true, record());
    // After invalidate(), neither a new fire date, a manual fire() nor advancing the clock runs
    // the callback.
    timer->invalidate();
    timer->setFireDate(clock.now());
    timer->fire();
    clock.advance(5);
    EXPECT_TRUE(fires.empty());
    EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerTest, FireByHandKeepsTheRepeatingSchedule)
{
    const auto repeating = Timer::scheduled(1.0, true, record());
    clock.advance(0.5);
    // A manual fire at 0.5 runs the callback but leaves the schedule alone, so the due fire at 1
    // still comes.
    repeating->fire();
    clock.advance(0.5);
    EXPECT_EQ(fires, (std::vector<double>{0.5, 1}));

    const auto oneShot = Timer::scheduled(1.0, false, record());
    // A one-shot fired by hand ends just as one fired by the clock does.
    oneShot->fire();
    EXPECT_FALSE(oneShot->isValid());
}

TEST_F(TimerTest, CallbackMayInvalidateRescheduleOrDropItsTimer)
{
    int selfInvalidating = 0;
    // Invalidates itself on its second call, so it runs at 1 and 2 and never again.
    const auto a = Timer::scheduled(1.0, true, [&](Timer &t) {
        if (++selfInvalidating == 2) t.invalidate();
    });
    int rescheduled = 0;
    const auto b = Timer::scheduled(1.0, false, [&](Timer &t) {
        // At 1 it moves its own fire date to 3; it fires there and then ends, giving two calls in
        // all.
        if (++rescheduled == 1) t.setFireDate(clock.now() + 2.0);
    });
    int dropped = 0;
    // The box and the timer's callback hold each other, so the timer lives until its own callback
    // clears the box during the first fire.
    auto c = std::make_shared<std::shared_ptr<Timer>>();
    *c = Timer::scheduled(1.0, true, [&, c](Timer &) {
        ++dropped;
        c->reset();  // the last pointer to the running timer goes away inside its own callback
    });

    clock.advance(10);
    EXPECT_EQ(selfInvalidating, 2);
    EXPECT_EQ(rescheduled, 2) << "a one-shot moved from its callback fires again";
    EXPECT_FALSE(b->isValid());
    EXPECT_EQ(dropped, 1);
}

TEST_F(TimerTest, DroppingTheLastPointerStopsTheTimer)
{
    auto timer = Timer::scheduled(1.0, true, record());
    clock.advance(1);
    // Dropping the last pointer after the fire at 1 ends the timer; the clock alone does not keep
    // it going.
    timer.reset();
    clock.advance(5);
    EXPECT_EQ(fires, (std::vector<double>{1}));
}

TEST_F(TimerTest, ExpiredTargetStopsTheTimerAndALiveOneIsKeptDuringTheCall)
{
    auto screen = std::make_shared<int>(7);
    std::weak_ptr<int> watched = screen;
    bool aliveDuringCall = false;
    auto *screenHolder = &screen;
    // This overload takes a target. The timer does not keep the target alive between calls, but
    // holds it for the length of a call, and it stops for good once the target has expired.
    const auto timer = Timer::scheduled(1.0, true, screen, [&](Timer &) {
        screenHolder->reset();  // the screen's owner lets go while the timer is firing into it
        aliveDuringCall = !watched.expired();
        fires.push_back(clock.now());
    });
    clock.advance(1);
    EXPECT_TRUE(aliveDuringCall);
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(timer->isValid());
    clock.advance(5);
    EXPECT_EQ(fires, (std::vector<double>{1}));
}

TEST_F(TimerTest, TimersDueTogetherFireInCreationOrderEveryPeriod)
{
    std::vector<char> order;
    // Both fall due at 1, 2 and 3, and each time a, made first, runs before b.
    const auto a = Timer::scheduled(1.0, true, [&](Timer &) { order.push_back('a'); });
    const auto b = Timer::scheduled(1.0, true, [&](Timer &) { order.push_back('b'); });
    clock.advance(3);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'a', 'b', 'a', 'b'}));
}

TEST_F(TimerTest, NonPositiveIntervalIsAShortPeriod)
{
    // An interval of 0 is replaced by some positive period; 3.5 of those periods give exactly
    // three fires.
    const auto timer = Timer::scheduled(0, true, record());
    EXPECT_GT(timer->interval(), 0);
    clock.advance(timer->interval() * 3.5);
    EXPECT_EQ(fires.size(), 3u);
}

}  // namespace
