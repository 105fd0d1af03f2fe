#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

// A mutex that lets the threads waiting for it in in the order they came. A std::mutex lets whichever
// thread asks at the moment it is let go take it, ahead of those that have waited: among a crowd of
// calls for the store's state, one call can wait for seconds behind hundreds that came later.
class FairMutex {
public:
    void lock()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        if (!m_held && m_waiting.empty()) {
            m_held = true;
            return;
        }
        Waiter me;
        m_waiting.push_back(&me);
        me.turn.wait(guard, [&me] { return me.granted; });
    }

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
        if (m_waiting.empty()) {
            m_held = false;
            return;
        }
        // Handed straight to the first in line, which holds it from now on.
        Waiter *next = m_waiting.front();
        m_waiting.pop_front();
        next->granted = true;
        next->turn.notify_one();
    }

private:
    struct Waiter {
        std::condition_variable turn;
        bool granted = false;
    };

    std::mutex m_mutex;
    bool m_held = false;
    std::deque<Waiter *> m_waiting;
};
