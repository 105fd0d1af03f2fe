#include "platform/foundation/Dispatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>
#include <vector>

namespace dispatch = platform::dispatch;

namespace {

TEST(Dispatch, ToMainRunsInALaterTurnInOrder)
{
    std::vector<int> order;
    dispatch::toMain([&] {
        order.push_back(1);
        dispatch::toMain([&] { order.push_back(3); });
    });
    dispatch::toMain([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty()) << "posting from main must not run the work at once";

    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "work posted during a turn waits for the next one";
    dispatch::drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Dispatch, BackgroundWorkPostsItsResultToMain)
{
    std::atomic<bool> ranOffMain = false;
    bool resultOnMain = false;
    dispatch::toBackground([&] {
        ranOffMain = !dispatch::isMainThread();
        dispatch::toMain([&] { resultOnMain = dispatch::isMainThread(); });
    });
    dispatch::drain();
    EXPECT_TRUE(ranOffMain);
    EXPECT_TRUE(resultOnMain);
}

TEST(Dispatch, WorkPostedFromManyThreadsAllArrives)
{
    constexpr int count = 200;
    int arrived = 0;
    for (int i = 0; i < count; ++i) dispatch::toBackground([&] { dispatch::toMain([&] { ++arrived; }); });
    dispatch::drain();
    EXPECT_EQ(arrived, count);
}

TEST(Dispatch, TheEventLoopAloneRunsPostedWork)
{
    bool ran = false;
    dispatch::toBackground([&] { dispatch::toMain([&] { ran = true; }); });
    QDeadlineTimer deadline(5000);
    while (!ran && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(ran);
}

}  // namespace
