#pragma once

#include <QString>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

// A mutex that lets the threads waiting for it in turn between their callers, and each caller's in the
// order they came. A std::mutex lets whichever thread asks at the moment it is let go take it, ahead of
// those that have waited: among a crowd of calls for the store's state, one call can wait for seconds
// behind hundreds that came later. And in the order they came alone, hundreds of calls that a few
// callers send at once would all go before one that another sends a moment later: in turn, that one
// waits for at most one call of each other caller.
class FairMutex {
public:
    // Takes the mutex for `caller` (the address a call comes from, say).
    void lock(const QString &caller)
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        if (!m_held && m_callers.empty()) {
            m_held = true;
            return;
        }
        Waiter me;
        const auto own = std::find_if(m_callers.begin(), m_callers.end(),
                                      [&caller](const Line &line) { return line.first == caller; });
        if (own == m_callers.end())
            m_callers.push_back({caller, {&me}});
        else
            own->second.push_back(&me);
        me.turn.wait(guard, [&me] { return me.granted; });
    }

    // For work that comes from no caller (the store's own).
    void lock() { lock(QString()); }

    bool try_lock()
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        if (m_held) return false;
        m_held = true;
        return true;
    }

    void unlock()
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        if (m_callers.empty()) {
            m_held = false;
            return;
        }
        // Handed straight to the first in line of the caller whose turn it is, which holds it from now
        // on; that caller's next waits behind the first of every other caller.
        Line line = std::move(m_callers.front());
        m_callers.pop_front();
        Waiter *next = line.second.front();
        line.second.pop_front();
        if (!line.second.empty()) m_callers.push_back(std::move(line));
        next->granted = true;
        next->turn.notify_one();
    }

private:
    struct Waiter {
        std::condition_variable turn;
        bool granted = false;
    };
    using Line = std::pair<QString, std::deque<Waiter *>>;  // a caller and its waiters, in turn

    std::mutex m_mutex;
    bool m_held = false;
    std::deque<Line> m_callers;  // those with waiters, in the order of their turns
};
