/*
 * Tests SlowWork, which runs a call through perform while holding a FairMutex "state". The tests
 * expect that when a run asks for slow work that is not yet done, through result or pictures, the
 * run stops. The work is then done without the state held, and the call runs again with the
 * results. The tests also check that checks noted with notePassed survive only into those reruns,
 * that one caller's pictures are decoded one at a time, and that inTurn orders callers. Threads
 * are coordinated with latches, atomics and a std::mutex, and pumpUntil polls until a condition
 * holds.
 */
#include "server/SlowWork.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

#include "server/FairMutex.h"
#include "state/StateDatabase.h"
#include "support/Pump.h"

namespace {

TEST(SlowWorkTest, ACallStopsForSlowWorkDoneWithoutTheStateAndRunsAgainWithTheResult)
{
    QString error;
    const auto database = StateDatabase::open(QString(), false, &error);
    ASSERT_TRUE(database) << error.toStdString();
    ASSERT_TRUE(database->execute(QStringLiteral("CREATE TABLE t (v TEXT)")));
    FairMutex state;
    int runs = 0;
    int computed = 0;
    bool stateFree = false;
    // try_lock succeeding inside the work shows that nothing holds the state while the work runs;
    // it is unlocked at once so the rerun can take it.
    const auto slow = [&] {
        ++computed;
        stateFree = state.try_lock();
        if (stateFree) state.unlock();
        return QVariant(QStringLiteral("hashed"));
    };

    // Trace: run 1 inserts a row, asks for "key" and stops, and its transaction is rolled back;
    // the work runs once; run 2 inserts again and gets "hashed". This gives runs 2, computed 1 and
    // one row.
    const QString result = SlowWork::perform<QString>(state, [&] {
        ++runs;
        bool rolledBack = false;
        return database->inTransaction<QString>(
            [&] {
                database->execute(QStringLiteral("INSERT INTO t (v) VALUES ('before the slow work')"));
                return SlowWork::result(QStringLiteral("key"), slow).toString();
            },
            &rolledBack);
    });
    EXPECT_EQ(result, "hashed");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(computed, 1);
    EXPECT_TRUE(stateFree) << "the work must not hold the state";
    EXPECT_EQ(database->value(QStringLiteral("SELECT COUNT(*) FROM t")).toLongLong(), 1)
        << "the first run was rolled back";

    // computed rising to 2 shows that the result held for the call is not reused once the call is
    // over.
    EXPECT_EQ(SlowWork::result(QStringLiteral("key"), slow).toString(), "hashed")
        << "outside a call: at once";
    EXPECT_EQ(computed, 2);
}

TEST(SlowWorkTest, ACallWithManyPiecesOfWorkStopsOnceAndHasThemAllDoneWithoutTheState)
{
    FairMutex state;
    int runs = 0;
    std::atomic<bool> calling = false;  // the call runs, holding the state
    std::atomic<int> computed = 0;
    std::atomic<int> doneInTheCall = 0;
    // More pieces than a call may stop for one by one: none may be done while the call holds the state.
    std::vector<SlowWork::Task> tasks;
    for (int i = 0; i < 8; ++i) {
        // i is captured by value so each task returns its own square; the counters are atomics
        // because the tests do not fix which thread runs the tasks.
        tasks.push_back({QStringLiteral("picture %1").arg(i), [&, i] {
                             ++computed;
                             if (calling) ++doneInTheCall;
                             return QVariant(i * i);
                         }});
    }
    const QVariantList results = SlowWork::perform<QVariantList>(state, [&] {
        ++runs;
        calling = true;
        // The guard clears calling on every way out of a run, including the stop for the work, so
        // tasks done between runs see false.
        const auto leaving = qScopeGuard([&] { calling = false; });
        return SlowWork::pictures({QString(), QStringLiteral("127.0.0.1")}, tasks).value();
    });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(computed, 8);
    EXPECT_EQ(doneInTheCall, 0);
    ASSERT_EQ(results.size(), 8);
    // Task i returns i*i, so each slot also proves the results keep the order of the tasks.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(results[i].toInt(), i * i) << "in their order";
}

// A check the first run passed stays passed in the run after the slow work, although what it read
// changed meanwhile; outside a call nothing is kept.
TEST(SlowWorkTest, ACheckPassedBeforeTheSlowWorkStaysPassedAfterIt)
{
    FairMutex state;
    bool open = true;
    std::vector<bool> passed;
    SlowWork::perform<bool>(state, [&] {
        // Run 1: nothing was noted and open is true, so the check passes and is noted. The work
        // sets open false. Run 2 still passes because passedBefore is true.
        const bool before = SlowWork::passedBefore(QStringLiteral("open"));
        passed.push_back(before || open);
        if (passed.back()) SlowWork::notePassed(QStringLiteral("open"));
        return SlowWork::result(QStringLiteral("slow"),
                                [&] {
                                    open = false;  // another call changed the state meanwhile
                                    return QVariant(true);
                                })
            .toBool();
    });
    EXPECT_EQ(passed, (std::vector<bool>{true, true}));

    // Outside perform, the note is not kept, so the next query answers false.
    SlowWork::notePassed(QStringLiteral("open"));
    EXPECT_FALSE(SlowWork::passedBefore(QStringLiteral("open")));
}

// One caller's pictures, however many, are decoded one at a time, so that another caller's picture
// finds a worker free meanwhile and is done while the first caller's are still being decoded.
TEST(SlowWorkTest, OneCallersPicturesLeaveAWorkerToAnothers)
{
    // Every held picture blocks on this latch until it is counted down below, after the other
    // caller's picture is done.
    std::latch released(1);
    std::atomic<int> started = 0;
    const auto held = [&] {
        ++started;
        released.wait();
        return QVariant();
    };
    std::thread backlog([&] {
        FairMutex state;
        SlowWork::perform<bool>(state, [&] {
            return SlowWork::pictures({QStringLiteral("1"), QStringLiteral("127.0.0.1")},
                                      {{QStringLiteral("a"), held}, {QStringLiteral("b"), held}})
                .has_value();
        });
    });
    // The first picture of the backlog must have started before the other caller comes, so the
    // worker is busy with it.
    ASSERT_TRUE(pumpUntil([&] { return started > 0; }));

    std::atomic<bool> othersDone = false;
    std::thread other([&] {
        FairMutex state;
        othersDone = SlowWork::perform<bool>(state, [] {
            return SlowWork::pictures({QStringLiteral("2"), QStringLiteral("127.0.0.1")},
                                      {{QStringLiteral("c"), [] { return QVariant(true); }}})
                .value()
                .constFirst()
                .toBool();
        });
    });
    EXPECT_TRUE(pumpUntil([&] { return othersDone.load(); }));
    // The other caller finished while started stayed at 1, so the backlog's second picture never
    // took a second worker.
    EXPECT_EQ(started, 1) << "the first caller's second picture waits for its first";
    released.count_down();
    backlog.join();
    other.join();
    EXPECT_EQ(started, 2);
}

// Big changes wait for their turn without the state: one at a time and in turn between callers, while
// other calls are served meanwhile.
TEST(SlowWorkTest, BigChangesTakeTheirTurnsOutsideTheState)
{
    FairMutex state;
    // The two callers differ only in their address.
    const SlowWork::Caller crowd{QString(), QStringLiteral("127.0.3.1")};
    const SlowWork::Caller shopper{QString(), QStringLiteral("127.0.0.1")};
    std::latch release(1);
    std::atomic<bool> holding = false;  // the first change holds its turn, stopped for slow work
    std::mutex mutex;
    QStringList firstRuns;
    QStringList finished;
    // Each change records whether this is its first run, then waits in its caller's turn; "first"
    // then stops for work that blocks on release while holding that turn.
    const auto change = [&](const QString &name, const SlowWork::Caller &caller) {
        return std::thread([&, name, caller] {
            SlowWork::perform<bool>(state, [&] {
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    if (!SlowWork::passedBefore(name)) firstRuns.append(name);
                }
                SlowWork::notePassed(name);
                SlowWork::inTurn(caller);
                if (name == "first") {
                    SlowWork::result(name, [&] {
                        holding = true;
                        release.wait();
                        return QVariant();
                    });
                }
                const std::lock_guard<std::mutex> lock(mutex);
                finished.append(name);
                return true;
            });
        });
    };
    const auto firstRunsDone = [&](qsizetype count) {
        return pumpUntil([&] {
            const std::lock_guard<std::mutex> lock(mutex);
            return firstRuns.size() == count;
        });
    };

    std::thread first = change("first", crowd);
    ASSERT_TRUE(pumpUntil([&] { return holding.load(); }));
    std::thread again = change("again", crowd);
    // "again" reaching its first run shows it is waiting for its turn, not for the state.
    ASSERT_TRUE(firstRunsDone(2));
    std::thread other = change("other", shopper);
    ASSERT_TRUE(firstRunsDone(3));
    // A plain call on the same state completes while all three changes wait.
    EXPECT_TRUE(SlowWork::perform<bool>(state, [] { return true; })) << "the state is free meanwhile";
    {
        const std::lock_guard<std::mutex> lock(mutex);
        EXPECT_TRUE(finished.isEmpty()) << "each waits for the first one's turn";
    }

    release.count_down();
    for (std::thread *thread : {&first, &again, &other}) thread->join();
    // "again" shares the crowd caller with "first", so the shopper's "other" is served before it.
    EXPECT_EQ(finished, QStringList({"first", "other", "again"}))
        << "the caller without a turn yet goes first";
}

}  // namespace
