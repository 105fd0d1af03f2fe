/*
 * Tests a shared clock that, in manual mode, runs scheduled tasks only when advance() moves its
 * time forward, and in real mode runs them from the Qt event loop. The ManualClock fixture turns
 * the singleton from Clock::shared() to manual mode before each test and back to real mode after.
 * Its note() helper logs each task's label together with the clock time at which it ran, so one
 * log shows both order and instant. The tests cover due-time ordering, cancelling, tasks scheduled
 * during advance(), posted main-thread work, mode switches and dispatch::after.
 */
#include "platform/foundation/Clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <vector>

#include "platform/foundation/Dispatch.h"

using platform::Clock;
namespace dispatch = platform::dispatch;

namespace {

class ManualClock : public ::testing::Test {
protected:
    // In manual mode now() starts at 0 while wallTime() starts at the given 1000, so after
    // advance(1.5) they read 1.5 and 1001.5.
    void SetUp() override { clock.setManual(true, 1'000.0); }
    // The clock is a process-wide singleton, so leaving it manual would stop the RealClock tests
    // from firing anything.
    void TearDown() override { clock.setManual(false); }

    Clock &clock = Clock::shared();
    std::vector<QString> log;
    auto note(const QString &what)
    {
        // clock.now() is read when the task runs, not when note() is called, so the log records
        // the firing instant.
        return [this, what] { log.push_back(QStringLiteral("%1@%2").arg(what).arg(clock.now())); };
    }
};

TEST_F(ManualClock, FiresInDueOrderThenSchedulingOrder)
{
    clock.schedule(2, note("two"));
    clock.schedule(1, note("one-a"));
    clock.schedule(0, note("zero"));
    clock.schedule(1, note("one-b"));
    const auto cancelled = clock.schedule(1, note("cancelled"));
    clock.cancel(cancelled);
    EXPECT_TRUE(log.empty()) << "nothing fires before advance()";

    // A zero advance still runs the tasks due at the current instant.
    clock.advance(0);
    EXPECT_EQ(log, (std::vector<QString>{"zero@0"}));
    clock.advance(1.5);
    EXPECT_EQ(log, (std::vector<QString>{"zero@0", "one-a@1", "one-b@1"}));
    EXPECT_DOUBLE_EQ(clock.now(), 1.5);
    EXPECT_DOUBLE_EQ(clock.wallTime(), 1'001.5);
    // The clock jumps to 11.5, yet "two" logs 2: each task sees the time it was due, not the end
    // of the window.
    clock.advance(10);
    EXPECT_EQ(log.back(), "two@2");
    EXPECT_DOUBLE_EQ(clock.now(), 11.5);
}

TEST_F(ManualClock, TasksScheduledWhileAdvancingFireIfInsideTheWindow)
{
    // Delays count from the instant the task runs (1), so the tasks it adds are due at 1, 3 and 6;
    // "same-instant" runs after "tie", which was queued earlier for that instant, and "inside" at
    // 3 is the window's closed end.
    clock.schedule(1, [this] {
        note("first")();
        clock.schedule(0, note("same-instant"));
        clock.schedule(2, note("inside"));
        clock.schedule(5, note("outside"));
    });
    clock.schedule(1, note("tie"));
    clock.advance(3);
    EXPECT_EQ(log, (std::vector<QString>{"first@1", "tie@1", "same-instant@1", "inside@3"}));
    clock.advance(3);
    EXPECT_EQ(log.back(), "outside@6");
}

TEST_F(ManualClock, AdvanceRunsPostedMainThreadWork)
{
    // Posted work runs before any task, at 0; the work posted by the task at 1 runs at 1, ahead of
    // the task at 1.2, and its half-second delay counts from 1, giving 1.5.
    dispatch::toMain(note("posted-before"));
    clock.schedule(1, [this] {
        dispatch::toMain([this] {
            note("posted-by-task")();
            clock.schedule(0.5, note("scheduled-by-posted-work"));
        });
    });
    clock.schedule(1.2, note("later-task"));
    clock.advance(2);
    EXPECT_EQ(log, (std::vector<QString>{"posted-before@0", "posted-by-task@1", "later-task@1.2",
                                         "scheduled-by-posted-work@1.5"}));
}

TEST_F(ManualClock, SwitchingModeDropsPendingTasks)
{
    clock.schedule(1, note("dropped"));
    // Setting manual mode again drops "dropped" and restarts wall time at 50, so advance(5) gives
    // 55.
    clock.setManual(true, 50.0);
    clock.advance(5);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(clock.wallTime(), 55.0);
}

TEST_F(ManualClock, AfterRunsOnTheClock)
{
    dispatch::after(1.0, note("after"));
    clock.advance(0.999);
    EXPECT_TRUE(log.empty());
    clock.advance(0.001);
    EXPECT_EQ(log, (std::vector<QString>{"after@1"}));
}

// The real clock is driven by the event loop; due-now tasks need no waiting for time to pass.
bool pumpUntil(const std::function<bool()> &condition)
{
    // The five-second deadline bounds the wait; the condition is checked once more so that a
    // timeout returns false.
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

TEST(RealClock, FiresDueTasksFromTheEventLoopInOrder)
{
    Clock &clock = Clock::shared();
    clock.setManual(false);
    std::vector<int> order;
    clock.schedule(0, [&] { order.push_back(1); });
    clock.schedule(0, [&] { order.push_back(2); });
    clock.schedule(3600, [&] { order.push_back(99); });
    EXPECT_TRUE(pumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    clock.setManual(false);  // drops the hour-long task
}

TEST(RealClock, ScheduleFromAnotherThreadFiresOnMain)
{
    Clock &clock = Clock::shared();
    clock.setManual(false);
    std::atomic<bool> firedOnMain = false;
    std::atomic<bool> fired = false;
    // The worker is joined before pumping, so the task is already queued when the main loop runs.
    QThread *worker = QThread::create([&] {
        clock.schedule(0, [&] {
            firedOnMain = dispatch::isMainThread();
            fired = true;
        });
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_TRUE(pumpUntil([&] { return fired.load(); }));
    EXPECT_TRUE(firedOnMain);
}

}  // namespace
