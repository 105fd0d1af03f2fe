#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <deque>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <vector>

// The order in which a lane of slow work takes its jobs, and how many it lets wait. Jobs are taken in
// turn between callers, not as they came: next is the caller that has had the fewest taken since it
// last held none (the one that came first among equals), so callers with backlogs take turns, and one
// caller's backlog never holds back another's first job. A caller has at most `runningPerCaller`
// running at once, so that others find a worker free; and a caller, an address, or all of them
// together hold at most their bound, admitted, waiting or running: past it a caller is told at once
// rather than left to wait. Below those bounds, a caller or an address holds no more than the others
// leave free beside it (half of what they leave), so its share shrinks as the queue fills: however few
// callers fill it, room stays for one more. A plain rule: the lane guards it with its own lock.
class FairQueue {
public:
    using Job = std::packaged_task<QVariant()>;

    // Who a job is for: its account when it has one, else the address it calls from.
    struct Caller {
        QString account;  // empty without one
        QString address;
    };

    struct Bounds {
        static constexpr size_t kNone = std::numeric_limits<size_t>::max();
        size_t perCaller = kNone;
        size_t perAddress = kNone;
        size_t inAll = kNone;
        size_t runningPerCaller = kNone;
    };

    explicit FairQueue(Bounds bounds) : m_bounds(bounds) {}

    // Makes room for `count` jobs of `caller`; false, making none, when they would take the caller, its
    // address or the whole queue past its bound. The room is the caller's until those jobs end.
    bool admit(const Caller &caller, size_t count);
    // Queues `jobs` for `caller`, behind its own, in room admitted for them.
    void add(const Caller &caller, std::vector<Job> jobs);

    struct Taken {
        Job job;
        Caller caller;
    };
    // The next job to run, taken out of the queue; none when no caller may start one now.
    std::optional<Taken> take();
    // A job taken for `caller` has ended.
    void finished(const Caller &caller);

private:
    // A caller's jobs, while it holds room; each with the address it came from, which an account may
    // change between its calls.
    struct Queue {
        quint64 arrival = 0;  // when it came, in the order of callers
        size_t held = 0;      // admitted, until they end
        std::deque<Taken> waiting;
        size_t running = 0;
        size_t taken = 0;
    };

    static QString keyOf(const Caller &caller);
    // Whether one that holds `holds` (a caller or an address) may hold `count` more, `bound` at most.
    bool fits(size_t holds, size_t count, size_t bound) const;

    Bounds m_bounds;
    std::map<QString, Queue> m_queues;   // by caller
    QHash<QString, size_t> m_byAddress;  // jobs held, waiting or running
    size_t m_held = 0;                   // by all callers
    quint64 m_arrivals = 0;
};
