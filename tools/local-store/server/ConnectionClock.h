#pragma once

#include <algorithm>
#include <chrono>

// The time the connections' limits are measured by: the steady clock, unless a test gives the server
// a clock it moves itself. Waits for a socket sleep until a deadline by this clock, in stretches of at
// most what longestSleepMs() allows, so that a clock moved from outside is seen soon.
class ConnectionClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    virtual ~ConnectionClock() = default;
    virtual Time now() const { return std::chrono::steady_clock::now(); }
    // How long (in milliseconds, for poll) a wait for `deadline` may sleep before it looks at the clock
    // again; -1, for no deadline (Time::max()), is until something arrives.
    int sleepMs(Time deadline) const
    {
        const int longest = longestSleepMs();
        if (deadline == Time::max()) return longest;
        const long long left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now()).count();
        const int sleep = int(std::clamp<long long>(left, 0, 1 << 30));
        return longest < 0 ? sleep : std::min(sleep, longest);
    }

protected:
    // -1 for none: the steady clock moves by itself, and a wait sleeps until its deadline.
    virtual int longestSleepMs() const { return -1; }
};
