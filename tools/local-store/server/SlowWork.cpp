#include "server/SlowWork.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

thread_local SlowWork *current = nullptr;

// The threads slow work runs on, at a lower priority than the threads that serve requests, so that a
// crowd of logins or uploads leaves the machine to the calls being answered. The cores' lane has as
// many as the machine has cores, which also bounds the memory the hashes take (19 MiB each at the
// standard cost); the pictures' lane has two, each holding one picture of at most 4096 × 4096 pixels
// decoded (64 MB) with its new encoding, at a lower priority still: a shopper's upload may wait, a
// crowd's logins should not.
class Workers {
public:
    static Workers &of(SlowWork::Lane lane)
    {
        static Workers cores(std::max(2u, std::thread::hardware_concurrency()), 10);
        static Workers pictures(2, 15);
        return lane == SlowWork::Lane::Pictures ? pictures : cores;
    }

    // The tasks' results in their order, computed on the workers; this thread waits meanwhile.
    QVariantList run(const std::vector<SlowWork::Task> &tasks)
    {
        std::vector<std::future<QVariant>> results;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (const SlowWork::Task &task : tasks) {
                std::packaged_task<QVariant()> job(task.compute);
                results.push_back(job.get_future());
                m_jobs.push_back(std::move(job));
            }
        }
        m_jobArrived.notify_all();
        QVariantList values;
        for (std::future<QVariant> &result : results) values.append(result.get());
        return values;
    }

private:
    Workers(unsigned count, int niceness)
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
            m_jobArrived.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty()) return;
            std::packaged_task<QVariant()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_jobArrived;
    std::deque<std::packaged_task<QVariant()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace

SlowWork::Running::Running(SlowWork &work) : m_outer(current) { current = &work; }

SlowWork::Running::~Running() { current = m_outer; }

QVariant SlowWork::result(const QString &key, const std::function<QVariant()> &compute)
{
    return results({{key, compute}}, Lane::Cores).constFirst();
}

QVariantList SlowWork::results(const std::vector<Task> &tasks, Lane lane)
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
        --work->m_stopsLeft;
        work->m_pending = std::move(missing);
        work->m_pendingLane = lane;
        throw Needed{};
    }
    for (const Task &task : tasks) values.append(work->m_results.value(task.key));
    return values;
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
    if (m_pending.empty()) return;
    const QVariantList values = Workers::of(m_pendingLane).run(m_pending);
    for (size_t i = 0; i < m_pending.size(); ++i) m_results.insert(m_pending[i].key, values[qsizetype(i)]);
    m_pending.clear();
}
