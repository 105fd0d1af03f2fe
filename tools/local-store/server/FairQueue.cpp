/*
 * Keeps one queue of jobs per caller, keyed by its account or else its address, and counts the
 * room held by each caller, each address and the whole lane. A job passes through admit (room
 * counted), add (queued under the same key), take (chosen for a worker) and finished (room given
 * back). A caller's queue is erased when its held count reaches zero, so its arrival and taken
 * counts start afresh when it next comes. The owner calls all four under its own lock.
 */
#include "server/FairQueue.h"

#include <algorithm>

QString FairQueue::keyOf(const Caller &caller)
{
    // Prefixed, so that no account can be taken for an address or the other way round.
    return caller.account.isEmpty() ? QLatin1String("address:") + caller.address
                                    : QLatin1String("account:") + caller.account;
}

// Example with inAll 100, others holding 40 and this one 10: asking 5 makes 15, and 40 + 30 = 70
// fits; asking 25 makes 35, and 40 + 70 = 110 does not.
bool FairQueue::fits(size_t holds, size_t count, size_t bound) const
{
    const size_t after = holds + count;
    if (after > bound) return false;
    if (m_bounds.inAll == Bounds::kNone) return true;
    // As much free beside it as it holds: then the whole queue is never full either.
    const size_t others = m_held - holds;
    return others + 2 * after <= m_bounds.inAll;
}

bool FairQueue::admit(const Caller &caller, size_t count)
{
    const QString key = keyOf(caller);
    const auto queue = m_queues.find(key);
    const size_t callerHolds = queue == m_queues.end() ? 0 : queue->second.held;
    if (!fits(callerHolds, count, m_bounds.perCaller) ||
        !fits(m_byAddress.value(caller.address), count, m_bounds.perAddress))
        return false;
    // A request for nothing passes the bounds but creates no queue, so no entry with zero held is
    // left behind.
    if (count == 0) return true;
    Queue &own = m_queues[key];
    // A caller that held nothing gets a new arrival stamp and zero taken, so take ranks it ahead
    // of any caller that has already had jobs taken.
    if (own.held == 0) own = {m_arrivals++, 0, {}, 0, 0};
    own.held += count;
    m_byAddress[caller.address] += count;
    m_held += count;
    return true;
}

void FairQueue::add(const Caller &caller, std::vector<Job> jobs)
{
    Queue &own = m_queues[keyOf(caller)];
    // Each waiting job keeps the caller of this call, so finished later gives room back to the
    // address this job came from.
    for (Job &job : jobs) own.waiting.push_back({std::move(job), caller});
}

std::optional<FairQueue::Taken> FairQueue::take()
{
    Queue *next = nullptr;
    for (auto &[key, queue] : m_queues) {
        if (queue.waiting.empty() || queue.running >= m_bounds.runningPerCaller) continue;
        // Lowest (taken, arrival) wins: a caller with 1 taken beats one with 3, and between two
        // with 1 taken the one that arrived first wins.
        if (!next || std::pair(queue.taken, queue.arrival) < std::pair(next->taken, next->arrival))
            next = &queue;
    }
    if (!next) return std::nullopt;
    Taken taken = std::move(next->waiting.front());
    next->waiting.pop_front();
    ++next->running;
    ++next->taken;
    return taken;
}

void FairQueue::finished(const Caller &caller)
{
    const QString key = keyOf(caller);
    Queue &queue = m_queues[key];
    --queue.running;
    if (--queue.held == 0) m_queues.erase(key);
    // Removing zero counts keeps the hash small; value() gives 0 for an absent address, which
    // admit relies on.
    if (--m_byAddress[caller.address] == 0) m_byAddress.remove(caller.address);
    --m_held;
}
