/*
 * Runs the resend wait with one repeating one-second timer whose tick reads and lowers a shared
 * counter.
 */
#include "account/ResendCountdown.h"

#include "platform/foundation/Timer.h"

void ResendCountdown::start(std::weak_ptr<const void> owner, Show show)
{
    if (m_timer) {
        m_timer->invalidate();
    }
    m_secondsLeft = kSeconds;
    m_timer = platform::Timer::scheduled(1.0, true, std::move(owner), [this, show](platform::Timer &timer) {
        // stop() only zeroes the counter, so the timer ends at its next tick, reporting 0 on the
        // way out.
        if (m_secondsLeft < 1) {
            timer.invalidate();
            show(0);
            return;
        }
        show(m_secondsLeft);
        --m_secondsLeft;
    });
    m_timer->fire();
}

void ResendCountdown::stop() { m_secondsLeft = 0; }
