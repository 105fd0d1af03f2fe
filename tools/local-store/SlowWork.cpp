#include "SlowWork.h"

#include <semaphore>
#include <thread>

namespace {

thread_local SlowWork *current = nullptr;

// Slow work of all calls together runs on at most as many threads as the machine has, which also bounds
// the memory the hashes take (64 MB each at the interactive cost).
std::counting_semaphore<> &slots()
{
    static std::counting_semaphore<> slots(std::max<std::ptrdiff_t>(2, std::thread::hardware_concurrency()));
    return slots;
}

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

void SlowWork::computePending()
{
    if (!m_pending) return;
    struct Slot {
        Slot() { slots().acquire(); }
        ~Slot() { slots().release(); }
    };
    const Slot slot;
    m_results.insert(m_pendingKey, m_pending());
    m_pending = nullptr;
}
