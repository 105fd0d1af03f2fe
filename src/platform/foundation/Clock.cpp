/*
 * Implements the shared Clock as one mutex-guarded map of pending callbacks ordered by due time
 * and then id. An id-to-due index lets cancel() rebuild a task's key. In real mode a single-shot
 * QTimer on the main thread is armed for the earliest task, and fireRealDue() runs what is due. In
 * manual mode nothing fires until advance(), which moves manualNow forward task by task. Callbacks
 * are always run, and cancelled ones destroyed, with the mutex released, so they may schedule or
 * cancel in turn.
 */
#include "platform/foundation/Clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/LogCategories.h"

namespace platform {

struct Clock::Impl {
    // Due time first, then the id, which grows with every schedule(): tasks due together run in the
    // order they were scheduled.
    using Key = std::pair<double, TaskId>;
    using Tasks = std::map<Key, Callback>;

    // Guards every field below; nowLocked() and armRealTimer() expect it held.
    mutable std::mutex mutex;
    bool manual = false;
    double manualNow = 0;
    double manualWallStart = 0;
    QElapsedTimer elapsed;
    TaskId nextId = 1;
    Tasks tasks;
    // Mirrors tasks: each id still in tasks has its due time here, which cancel() needs to build
    // the map key.
    std::unordered_map<TaskId, double> dueOf;
    QPointer<QTimer> timer;  // real mode only; owned by the application object

    double nowLocked() const { return manual ? manualNow : elapsed.nsecsElapsed() / 1e9; }
    double currentTime() const
    {
        std::lock_guard lock(mutex);
        return nowLocked();
    }

    // Removes and returns the earliest task due by `until` that was scheduled before `beforeId`.
    std::optional<Tasks::node_type> takeDue(double until, TaskId beforeId)
    {
        std::lock_guard lock(mutex);
        // Tasks are visited in due order, so the loop stops at the first task that is not yet due.
        for (auto it = tasks.begin(); it != tasks.end() && it->first.first <= until; ++it) {
            // Tasks scheduled after the firing began are left for the next arming, so a callback
            // that reschedules itself with zero delay cannot keep one firing going forever.
            if (it->first.second >= beforeId) continue;
            dueOf.erase(it->first.second);
            // The callback leaves the map inside its node and is run by the caller after the lock
            // is gone.
            return tasks.extract(it);
        }
        return std::nullopt;
    }

    void fireRealDue()
    {
        TaskId beforeId = 0;
        {
            std::lock_guard lock(mutex);
            beforeId = nextId;
        }
        while (auto task = takeDue(currentTime(), beforeId)) task->mapped()();
        // Re-arming afterwards covers both the remaining tasks and those scheduled by the
        // callbacks.
        armRealTimer();
    }

    void armRealTimer()
    {
        std::lock_guard lock(mutex);
        // A task with an infinite due time (schedule(inf)) never arms the timer.
        if (manual || tasks.empty() || std::isinf(tasks.begin()->first.first)) {
            if (timer) timer->stop();
            return;
        }
        if (!timer) {
            // Parented to the application object, which owns it; the QPointer turns null if the
            // application deletes it.
            timer = new QTimer(QCoreApplication::instance());
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
            // The timer is the context object, so fireRealDue() runs on the timer's thread, the
            // main thread.
            QObject::connect(timer, &QTimer::timeout, timer, [this] { fireRealDue(); });
        }
        // The wait is rounded up to whole milliseconds so the timer never fires before the task is
        // due. Example: 10.2 ms gives 11. An overdue task gives a negative wait, which the clamp
        // turns into 0.
        const double wait = std::ceil((tasks.begin()->first.first - nowLocked()) * 1000.0);
        timer->start(static_cast<int>(std::clamp(wait, 0.0, double(std::numeric_limits<int>::max()))));
    }

    // The QTimer lives on the main thread, so a schedule() from elsewhere re-arms it from there.
    void rearm()
    {
        QCoreApplication *app = QCoreApplication::instance();
        // Without an application no timer can run, and the tasks wait.
        if (!app) return;
        if (dispatch::isMainThread())
            armRealTimer();
        else
            QMetaObject::invokeMethod(
                app, [this] { armRealTimer(); }, Qt::QueuedConnection);
    }
};

Clock &Clock::shared()
{
    static Clock clock;
    return clock;
}

Clock::Clock() : d(std::make_unique<Impl>()) { d->elapsed.start(); }

Clock::~Clock() = default;

double Clock::now() const { return d->currentTime(); }

double Clock::wallTime() const
{
    std::lock_guard lock(d->mutex);
    if (d->manual) return d->manualWallStart + d->manualNow;
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

Clock::TaskId Clock::schedule(double delaySeconds, Callback callback)
{
    TaskId id = 0;
    {
        std::lock_guard lock(d->mutex);
        id = d->nextId++;
        // NaN and negative delays both mean "due now"; for example, -3 gives a due time of
        // nowLocked().
        const double delay = std::isnan(delaySeconds) ? 0.0 : std::max(0.0, delaySeconds);
        const double due = d->nowLocked() + delay;
        d->tasks.emplace(Impl::Key{due, id}, std::move(callback));
        d->dueOf.emplace(id, due);
        // In manual mode no timer is armed; advance() fires the task.
        if (d->manual) return id;
    }
    d->rearm();
    return id;
}

void Clock::cancel(TaskId id)
{
    Impl::Tasks::node_type cancelled;  // destroyed after unlocking: its captures may call back in here
    {
        std::lock_guard lock(d->mutex);
        const auto due = d->dueOf.find(id);
        if (due == d->dueOf.end()) return;
        // The extracted node takes the callback out of the map; it is destroyed when the function
        // returns, after the lock.
        cancelled = d->tasks.extract(Impl::Key{due->second, id});
        d->dueOf.erase(due);
    }
}

void Clock::setManual(bool manual, double wallTimeAtStart)
{
    Impl::Tasks dropped;  // destroyed after unlocking, as in cancel()
    {
        std::lock_guard lock(d->mutex);
        d->manual = manual;
        d->manualNow = 0;
        d->manualWallStart = wallTimeAtStart;
        // The pending tasks are swapped out under the lock and destroyed after it is released.
        dropped.swap(d->tasks);
        d->dueOf.clear();
    }
    // In manual mode, or with no tasks left, this stops any armed timer.
    d->rearm();
}

bool Clock::isManual() const
{
    std::lock_guard lock(d->mutex);
    return d->manual;
}

void Clock::advance(double seconds)
{
    Q_ASSERT(dispatch::isMainThread());
    double target = 0;
    {
        std::lock_guard lock(d->mutex);
        if (!d->manual) {
            qCWarning(logs::foundation,
                      "Clock::advance: only a manual clock can be advanced; call setManual(true) first");
            return;
        }
        // A negative step is treated as zero.
        target = d->manualNow + std::max(0.0, seconds);
    }
    // With no id limit, tasks scheduled during this advance also fire if they are due by the
    // target.
    constexpr TaskId anyId = std::numeric_limits<TaskId>::max();
    while (true) {
        // Main-thread work posted by the previous callback runs before the next task fires.
        dispatch::runPostedWork();
        auto task = d->takeDue(target, anyId);
        if (!task) break;
        {
            std::lock_guard lock(d->mutex);
            // Time jumps to the task's due time before it runs, so now() inside the callback reads
            // that time. Example: manualNow 2, advance(3), and a task due at 3.5 runs at 3.5; time
            // then ends at 5.
            d->manualNow = std::max(d->manualNow, task->key().first);
        }
        task->mapped()();
    }
    std::lock_guard lock(d->mutex);
    d->manualNow = std::max(d->manualNow, target);
}

}  // namespace platform
