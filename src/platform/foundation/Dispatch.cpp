#include "platform/foundation/Dispatch.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/foundation/Clock.h"

namespace platform::dispatch {
namespace {

// Work for the main thread waits in our own queue rather than as loose posted events, so that
// drain() and the manual Clock can run exactly this work, in order, without spinning the event loop.
struct MainQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
    bool turnPosted = false;
};

MainQueue &mainQueue()
{
    static MainQueue queue;
    return queue;
}

// A pool of at most `Threads` threads (0: Qt's choice). Work still running as the application object
// goes would post to an application that is being destroyed: each pool finishes its work first, while
// the application is whole.
template <int Threads>
QThreadPool &poolOf()
{
    static QThreadPool *const pool = [] {
        static QThreadPool threads;
        if (Threads > 0) threads.setMaxThreadCount(Threads);
        qAddPostRoutine([] { threads.waitForDone(); });
        return &threads;
    }();
    return *pool;
}

QThreadPool &backgroundPool() { return poolOf<0>(); }

// One thread, taking its work first in, first out.
QThreadPool &orderedPool() { return poolOf<1>(); }

// Work on the background pool started and not yet finished.
std::atomic<int> &pending()
{
    static std::atomic<int> count = 0;
    return count;
}

// The heap keeps what was freed for later allocations, each background thread in an area of its own:
// the scratch of decoding a picture at its full size, say, stays resident after the picture is made.
// Once the background pool falls idle, the freed pages go back to the system.
void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool runOne()
{
    std::function<void()> work;
    {
        std::lock_guard lock(mainQueue().mutex);
        if (mainQueue().work.empty()) return false;
        work = std::move(mainQueue().work.front());
        mainQueue().work.pop_front();
    }
    work();
    return true;
}

// One turn of the event loop runs what was queued before it; work queued meanwhile waits for the
// next turn, so work that re-posts itself cannot starve the loop.
void runTurn()
{
    std::size_t count = 0;
    {
        std::lock_guard lock(mainQueue().mutex);
        count = mainQueue().work.size();
        mainQueue().turnPosted = false;
    }
    while (count-- > 0 && runOne()) {
    }
}

bool mainQueueEmpty()
{
    std::lock_guard lock(mainQueue().mutex);
    return mainQueue().work.empty();
}

}  // namespace

void toMain(std::function<void()> work)
{
    std::lock_guard lock(mainQueue().mutex);
    mainQueue().work.push_back(std::move(work));
    if (mainQueue().turnPosted || !QCoreApplication::instance()) return;
    mainQueue().turnPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &runTurn, Qt::QueuedConnection);
}

void toBackground(std::function<void()> work)
{
    pending().fetch_add(1);
    backgroundPool().start([work = std::move(work)] {
        work();
        if (pending().fetch_sub(1) == 1) giveBackFreedMemory();
    });
}

// Not given back after: the ordered thread reads every reply, and trimming the heap after each one
// holds up the main thread's own allocations (and its frame) while the pages go back.
void toBackgroundInOrder(std::function<void()> work) { orderedPool().start(std::move(work)); }

void after(double seconds, std::function<void()> work) { Clock::shared().schedule(seconds, std::move(work)); }

void runPostedWork()
{
    Q_ASSERT(isMainThread());
    while (runOne()) {
    }
}

void drain()
{
    do {
        runPostedWork();
        orderedPool().waitForDone();
        backgroundPool().waitForDone();
    } while (!mainQueueEmpty());
}

bool isMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

}  // namespace platform::dispatch
