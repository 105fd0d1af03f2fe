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

// The threads slow work runs on: as many as the machine has cores, which also bounds the memory the
// hashes take (64 MB each at the interactive cost), and at a lower priority than the threads that
// serve requests, so that a crowd of logins leaves the machine to the calls being answered.
class Workers {
public:
    static Workers &shared()
    {
        static Workers workers;
        return workers;
    }

    // The task's result, computed on one of the workers; this thread waits meanwhile.
    QVariant run(const std::function<QVariant()> &task)
    {
        std::packaged_task<QVariant()> job(task);
        std::future<QVariant> result = job.get_future();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_jobArrived.notify_one();
        return result.get();
    }

private:
    static constexpr int kNiceness = 10;

    Workers()
    {
        const unsigned count = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this] { work(); });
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

    void work()
    {
        // Linux takes a thread's id for one thread's priority.
        setpriority(PRIO_PROCESS, id_t(gettid()), kNiceness);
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
    SlowWork *work = current;
    if (!work) return compute();
    const auto known = work->m_results.constFind(key);
    if (known != work->m_results.constEnd()) return *known;
    if (work->m_stopsLeft == 0) return work->m_results.insert(key, compute()).value();
    --work->m_stopsLeft;
    work->m_pendingKey = key;
    work->m_pending = compute;
    throw Needed{};
}

void SlowWork::notePassed(const QString &check)
{
    if (current) current->m_passed.insert(check);
}

bool SlowWork::passedBefore(const QString &check) { return current && current->m_passed.contains(check); }

void SlowWork::computePending()
{
    if (!m_pending) return;
    m_results.insert(m_pendingKey, Workers::shared().run(m_pending));
    m_pending = nullptr;
}
