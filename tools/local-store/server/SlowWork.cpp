#include "server/SlowWork.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

thread_local SlowWork *current = nullptr;

// The threads slow work runs on, at a lower priority than the threads that serve requests, so that a
// crowd of logins or uploads leaves the machine to the calls being answered. The cores' lane has as
// many as the machine has cores, which also bounds the memory the hashes take (19 MiB each at the
// standard cost), and takes its work as it comes; the pictures' lane has two, each holding one picture
// of at most 4096 × 4096 pixels decoded (64 MB) with its new encoding, at a lower priority still (a
// shopper's upload may wait, a crowd's logins should not), and takes its work in turn between callers
// (FairQueue). A caller decodes one picture at a time there, so that while one caller keeps the lane
// busy another's picture finds a worker free.
class Workers {
public:
    static Workers &of(SlowWork::Lane lane)
    {
        static Workers cores(std::max(2u, std::thread::hardware_concurrency()), 10, FairQueue::Bounds{});
        static Workers pictures(
            2, 15,
            {SlowWork::kPicturesPerCaller, SlowWork::kPicturesPerAddress, SlowWork::kPicturesInAll, 1});
        static Workers turns(1, 0, FairQueue::Bounds{});
        switch (lane) {
            case SlowWork::Lane::Cores:
                return cores;
            case SlowWork::Lane::Pictures:
                return pictures;
            case SlowWork::Lane::Turns:
                return turns;
        }
        return cores;
    }

    // Room for `count` tasks of `caller`; false when the queue's bounds leave none.
    bool admit(const SlowWork::Caller &caller, size_t count)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_queue.admit(caller, count);
    }

    // The tasks' results, in their order, computed on the workers in room admitted for them; this
    // thread waits meanwhile.
    QVariantList run(const SlowWork::Caller &caller, const std::vector<SlowWork::Task> &tasks)
    {
        std::vector<std::future<QVariant>> results;
        std::vector<FairQueue::Job> jobs;
        for (const SlowWork::Task &task : tasks) {
            jobs.emplace_back(task.compute);
            results.push_back(jobs.back().get_future());
        }
        add(caller, std::move(jobs));
        QVariantList values;
        for (std::future<QVariant> &result : results) values.append(result.get());
        return values;
    }

    // Queues `jobs` for `caller` in room admitted for them.
    void add(const SlowWork::Caller &caller, std::vector<FairQueue::Job> jobs)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.add(caller, std::move(jobs));
        }
        m_jobArrived.notify_all();
    }

private:
    Workers(unsigned count, int niceness, FairQueue::Bounds bounds) : m_queue(bounds)
    {
        for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this, niceness] { work(niceness); });
    }

    ~Workers()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_jobArrived.notify_all();
        for (std::thread &thread : m_threads) thread.join();
    }

    void work(int niceness)
    {
        // Linux takes a thread's id for one thread's priority.
        setpriority(PRIO_PROCESS, id_t(gettid()), niceness);
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            std::optional<FairQueue::Taken> taken;
            // What was queued is done before the workers stop.
            m_jobArrived.wait(lock, [&] { return (taken = m_queue.take()) || m_stopping; });
            if (!taken) return;
            lock.unlock();
            taken->job();
            lock.lock();
            m_queue.finished(taken->caller);
            // The caller may start its next one now, on whichever worker is free.
            m_jobArrived.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_jobArrived;
    FairQueue m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace

SlowWork::Running::Running(SlowWork &work) : m_outer(current) { current = &work; }

SlowWork::Running::~Running() { current = m_outer; }

QVariant SlowWork::result(const QString &key, const std::function<QVariant()> &compute)
{
    return results({{key, compute}}).constFirst();
}

QVariantList SlowWork::results(const std::vector<Task> &tasks)
{
    // The cores' lane bounds nothing, so its room is always there.
    return *resultsOn(Lane::Cores, {}, tasks);
}

std::optional<QVariantList> SlowWork::pictures(const Caller &caller, const std::vector<Task> &tasks)
{
    return resultsOn(Lane::Pictures, caller, tasks);
}

std::optional<QVariantList> SlowWork::resultsOn(Lane lane, const Caller &caller,
                                                const std::vector<Task> &tasks)
{
    SlowWork *work = current;
    QVariantList values;
    if (!work) {
        for (const Task &task : tasks) values.append(task.compute());
        return values;
    }
    std::vector<Task> missing;
    for (const Task &task : tasks) {
        if (!work->m_results.contains(task.key)) missing.push_back(task);
    }
    if (!missing.empty() && work->m_stopsLeft == 0) {
        for (const Task &task : missing) work->m_results.insert(task.key, task.compute());
        missing.clear();
    }
    if (!missing.empty()) {
        // Admitted now, while the call holds the state, so that a call past the lane's bounds is told at
        // once; the work is done once the call has let go of the state.
        if (!Workers::of(lane).admit(caller, missing.size())) return std::nullopt;
        --work->m_stopsLeft;
        work->m_pending = std::move(missing);
        work->m_pendingLane = lane;
        work->m_pendingCaller = caller;
        throw Needed{};
    }
    for (const Task &task : tasks) values.append(work->m_results.value(task.key));
    return values;
}

void SlowWork::inTurn(const Caller &caller)
{
    SlowWork *work = current;
    if (!work || work->m_hasTurn || work->m_stopsLeft == 0) return;
    // The turns' lane bounds nothing, so its room is always there.
    Workers::of(Lane::Turns).admit(caller, 1);
    --work->m_stopsLeft;
    work->m_turnPending = true;
    work->m_pendingCaller = caller;
    throw Needed{};
}

void SlowWork::takeTurn()
{
    auto taken = std::make_shared<std::promise<void>>();
    auto over = std::make_shared<std::promise<void>>();
    std::future<void> granted = taken->get_future();
    std::vector<FairQueue::Job> turn;
    turn.emplace_back([taken, ended = over->get_future().share()] {
        taken->set_value();
        ended.wait();
        return QVariant();
    });
    Workers::of(Lane::Turns).add(m_pendingCaller, std::move(turn));
    granted.wait();
    m_turnPending = false;
    m_hasTurn = true;
    m_releases.push_back([over] { over->set_value(); });
}

void SlowWork::notePassed(const QString &check)
{
    if (current) current->m_passed.insert(check);
}

bool SlowWork::passedBefore(const QString &check) { return current && current->m_passed.contains(check); }

void SlowWork::whenFinished(std::function<void()> release)
{
    if (current)
        current->m_releases.push_back(std::move(release));
    else
        release();
}

void SlowWork::finish()
{
    for (const std::function<void()> &release : m_releases) release();
    m_releases.clear();
}

void SlowWork::computePending()
{
    if (m_turnPending) return takeTurn();
    if (m_pending.empty()) return;
    const QVariantList values = Workers::of(m_pendingLane).run(m_pendingCaller, m_pending);
    for (size_t i = 0; i < m_pending.size(); ++i) m_results.insert(m_pending[i].key, values[qsizetype(i)]);
    m_pending.clear();
}
