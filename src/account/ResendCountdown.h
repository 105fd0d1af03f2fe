#pragma once

#include <functional>
#include <memory>

namespace platform {
class Timer;
}

// The 60-second wait before a code may be sent again. It ticks on the main thread's clock (at once,
// then every second), telling its owner the seconds left: 60 first, 1 last, then 0 when the wait is
// over. stop() cuts the wait short: the next tick reports 0.
class ResendCountdown {
public:
    static constexpr int kSeconds = 60;

    using Show = std::function<void(int secondsLeft)>;

    // Starts (or starts again) the wait; `show` is not called once `owner` is gone.
    void start(std::weak_ptr<const void> owner, Show show);
    void stop();
    int secondsLeft() const { return m_secondsLeft; }

private:
    std::shared_ptr<platform::Timer> m_timer;
    int m_secondsLeft = 0;
};
