#include "platform/foundation/Dispatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>
#include <memory>
#include <vector>

#include "support/ProcessMemory.h"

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

// The heap keeps freed memory for later allocations; between blocks that are still in use it can keep
// it for good. Background work that leaves such holes (a picture's decoding scratch between what it
// keeps) gives them back to the system once the background falls idle.
TEST(Dispatch, MemoryFreedByBackgroundWorkGoesBackOnceItIsIdle)
{
    if (!residentMemoryMeasuresTheCode) GTEST_SKIP() << "the sanitizer holds freed memory back";
    constexpr qint64 MB = 1024 * 1024;
    constexpr int blocks = 1024;
    constexpr std::size_t scratchBytes = 64 * 1024;  // 64 MB in all, each below the heap's own mappings
    std::vector<std::unique_ptr<char[]>> kept;
    const qint64 before = residentBytes("VmRSS:");
    dispatch::toBackground([&kept] {
        std::vector<std::unique_ptr<char[]>> scratch;
        for (int i = 0; i < blocks; ++i) {
            scratch.push_back(std::make_unique<char[]>(scratchBytes));
            kept.push_back(std::make_unique<char[]>(64));
        }
    });
    dispatch::drain();
    const qint64 after = residentBytes("VmRSS:");
    EXPECT_LT(after - before, 16 * MB);
}

}  // namespace
