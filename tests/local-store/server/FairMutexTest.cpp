#include "server/FairMutex.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/Pump.h"

namespace {

// Whether the thread `tid` of this process sleeps: here, waits for the mutex.
bool sleeping(pid_t tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // The state follows the name, which stands in parentheses.
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd > 0 && line.mid(nameEnd + 2, 1) == "S";
}

// Calls that wait for the mutex from several callers take it in turn between their callers: one caller's
// crowd lets each other caller in after one of its own, and each caller's calls keep their order.
TEST(FairMutexTest, CallersTakeTurnsAndEachKeepsItsOrder)
{
    FairMutex mutex;
    mutex.lock();  // held while the calls line up
    std::mutex taking;
    QStringList order;
    std::vector<std::thread> calls;
    // One more call from `caller`, once the last one waits.
    const auto lineUp = [&](const QString &caller, const QString &name) {
        auto tid = std::make_shared<std::atomic<pid_t>>(0);
        calls.emplace_back([&, tid, caller, name] {
            *tid = gettid();
            mutex.lock(caller);
            {
                const std::lock_guard<std::mutex> lock(taking);
                order.append(name);
            }
            mutex.unlock();
        });
        return pumpUntil([&] { return *tid != 0 && sleeping(*tid); });
    };
    for (const auto &[caller, name] : {std::pair{"127.0.3.1", "crowd 1"},
                                       {"127.0.3.1", "crowd 2"},
                                       {"127.0.3.1", "crowd 3"},
                                       {"127.0.3.2", "other crowd 1"},
                                       {"127.0.3.2", "other crowd 2"},
                                       {"127.0.0.1", "shopper"}})
        ASSERT_TRUE(lineUp(QString::fromLatin1(caller), QString::fromLatin1(name))) << name;

    mutex.unlock();
    for (std::thread &call : calls) call.join();
    EXPECT_EQ(order,
              QStringList({"crowd 1", "other crowd 1", "shopper", "crowd 2", "other crowd 2", "crowd 3"}));
}

}  // namespace
