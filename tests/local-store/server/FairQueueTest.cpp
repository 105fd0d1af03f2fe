#include "server/FairQueue.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

using Caller = FairQueue::Caller;

const Caller kAnn{QStringLiteral("1"), QStringLiteral("127.0.0.1")};
const Caller kBo{QStringLiteral("2"), QStringLiteral("127.0.0.1")};
const Caller kCy{QStringLiteral("3"), QStringLiteral("127.0.0.2")};

// A queue whose jobs write their names into `ran` when they run.
class FairQueueTest : public ::testing::Test {
protected:
    // Admits and queues `count` jobs for `caller`, as the lane does; false when none were admitted.
    bool add(FairQueue &queue, const Caller &caller, const QString &name, int count = 1)
    {
        if (!queue.admit(caller, size_t(count))) return false;
        std::vector<FairQueue::Job> jobs;
        for (int i = 1; i <= count; ++i) {
            const QString job = count == 1 ? name : name + QString::number(i);
            jobs.emplace_back([this, job] {
                ran.append(job);
                return QVariant();
            });
        }
        queue.add(caller, std::move(jobs));
        return true;
    }

    // Takes the next job and runs it; it stays running until finish().
    std::optional<Caller> runNext(FairQueue &queue)
    {
        std::optional<FairQueue::Taken> taken = queue.take();
        if (!taken) return std::nullopt;
        taken->job();
        return taken->caller;
    }

    // Takes, runs and finishes jobs until none is left.
    void runAll(FairQueue &queue)
    {
        while (const std::optional<Caller> caller = runNext(queue)) queue.finished(*caller);
    }

    // Steps that each add jobs for a caller; a step past a bound adds none of its jobs.
    struct Step {
        Caller caller;
        int count;
        bool added;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };

    // Takes each case's steps on a queue of its own with `bounds`, then runs what they added.
    void expectSteps(FairQueue::Bounds bounds, const std::vector<Case> &cases)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            FairQueue queue(bounds);
            int expected = 0;
            for (size_t i = 0; i < c.steps.size(); ++i) {
                const Step &step = c.steps[i];
                EXPECT_EQ(add(queue, step.caller, QStringLiteral("step %1:").arg(i), step.count), step.added)
                    << i;
                expected += step.added ? step.count : 0;
            }
            runAll(queue);
            EXPECT_EQ(ran.size(), expected) << "a refused step left none of its jobs";
            ran.clear();
        }
    }

    QStringList ran;
};

TEST_F(FairQueueTest, CallersWithBacklogsTakeTurns)
{
    FairQueue queue({});
    add(queue, kAnn, "ann", 3);
    add(queue, kBo, "bo", 2);
    add(queue, kCy, "cy");
    runAll(queue);
    EXPECT_EQ(ran, QStringList({"ann1", "bo1", "cy", "ann2", "bo2", "ann3"}));
}

TEST_F(FairQueueTest, ABacklogDoesNotHoldBackAnotherCallersFirstJob)
{
    FairQueue queue({});
    add(queue, kAnn, "ann", 4);
    const std::optional<Caller> first = runNext(queue);
    ASSERT_TRUE(first);
    queue.finished(*first);
    add(queue, kBo, "bo");
    runAll(queue);
    EXPECT_EQ(ran, QStringList({"ann1", "bo", "ann2", "ann3", "ann4"}));
}

TEST_F(FairQueueTest, ACallerAtItsRunningBoundLeavesTheNextWorkerToOthers)
{
    FairQueue::Bounds bounds;
    bounds.runningPerCaller = 1;
    FairQueue queue(bounds);
    add(queue, kAnn, "ann", 3);
    ASSERT_TRUE(runNext(queue));
    EXPECT_FALSE(queue.take()) << "ann already has one running";

    add(queue, kBo, "bo");
    const std::optional<Caller> second = runNext(queue);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->account, kBo.account);
    queue.finished(kAnn);
    runAll(queue);
    EXPECT_EQ(ran, QStringList({"ann1", "bo", "ann2", "ann3"}));
}

TEST_F(FairQueueTest, CallersAddressesAndTheWholeQueueHoldNoMoreThanTheirBounds)
{
    const auto from = [](int address) {
        return Caller{QString(), QStringLiteral("127.0.1.%1").arg(address)};
    };
    const std::vector<Case> cases = {
        {"a caller up to its bound", {{kAnn, 3, true}, {kAnn, 1, false}, {kBo, 1, true}}},
        {"a call past the caller's bound adds nothing", {{kAnn, 2, true}, {kAnn, 2, false}, {kAnn, 1, true}}},
        {"an account from several addresses is one caller",
         {{kAnn, 2, true}, {{kAnn.account, QStringLiteral("127.0.0.9")}, 2, false}}},
        {"an address without an account is its caller",
         {{from(1), 3, true}, {from(1), 1, false}, {from(2), 1, true}}},
        {"several accounts from one address",
         {{kAnn, 3, true}, {kBo, 2, true}, {kBo, 1, false}, {kCy, 1, true}}},
        {"many addresses, the whole queue: the last place stays free",
         {{from(1), 2, true},
          {from(2), 2, true},
          {from(3), 2, true},
          {from(4), 2, true},
          {from(5), 2, false},
          {kCy, 1, true},
          {from(6), 1, false}}},
    };
    expectSteps({.perCaller = 3, .perAddress = 5, .inAll = 10}, cases);
}

// With the pictures' lane's bounds (8 a caller, 16 an address, 32 in all), a caller or an address holds
// no more than the others leave free beside it: a few callers cannot fill the queue, and whoever comes
// next finds room.
TEST_F(FairQueueTest, AFewCallersLeaveRoomForTheNext)
{
    const auto account = [](int id, int address) {
        return Caller{QString::number(id), QStringLiteral("127.0.2.%1").arg(address)};
    };
    const Caller shopper{QStringLiteral("9"), QStringLiteral("127.0.0.1")};
    const std::vector<Case> cases = {
        {"one caller alone takes its whole bound", {{account(1, 1), 8, true}, {account(1, 1), 1, false}}},
        {"one address alone takes its whole bound",
         {{account(1, 1), 8, true}, {account(2, 1), 8, true}, {account(3, 1), 1, false}}},
        {"four accounts on two addresses: as much as the others leave free, and room for a shopper",
         {{account(1, 1), 8, true},
          {account(2, 1), 8, true},
          {account(3, 2), 7, true},
          {account(3, 2), 1, true},
          {account(4, 2), 1, false},
          {shopper, 5, false},
          {shopper, 4, true}}},
        {"an account on a fresh address has only its own share",
         {{account(1, 1), 4, true},
          {account(2, 2), 8, true},
          {account(3, 3), 8, true},
          {account(4, 5), 4, true},
          {account(1, 4), 3, false},
          {account(1, 4), 2, true}}},
    };
    expectSteps({.perCaller = 8, .perAddress = 16, .inAll = 32}, cases);
}

TEST_F(FairQueueTest, RunningJobsHoldTheirRoomUntilTheyEnd)
{
    FairQueue::Bounds bounds;
    bounds.perCaller = 2;
    FairQueue queue(bounds);
    ASSERT_TRUE(add(queue, kAnn, "ann", 2));
    const std::optional<Caller> running = runNext(queue);
    ASSERT_TRUE(running);
    EXPECT_FALSE(add(queue, kAnn, "more")) << "one waits, one runs";
    queue.finished(*running);
    EXPECT_TRUE(add(queue, kAnn, "more"));
}

}  // namespace
