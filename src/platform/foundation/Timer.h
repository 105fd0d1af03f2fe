#pragma once

#include "platform/foundation/Clock.h"

#include <functional>
#include <limits>
#include <memory>

namespace platform {

// A one-shot or repeating timer on the Clock with the phone's semantics: a repeating timer's next
// fire is the previous scheduled fire plus the interval (missed periods skipped); moving the fire
// date to distantFuture() pauses it without invalidating it.
// The target is held weakly: when the object that owns the timer is gone the timer stops.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    static constexpr double distantFuture() { return std::numeric_limits<double>::infinity(); }

    // `target` guards the callback: once it has expired the timer invalidates itself instead of firing.
    static std::shared_ptr<Timer> scheduled(double interval, bool repeats, std::weak_ptr<const void> target,
                                            std::function<void(Timer &)> fire);
    // A timer tied to no object: the caller keeps the shared_ptr alive (or not) as it wishes.
    static std::shared_ptr<Timer> scheduled(double interval, bool repeats, std::function<void(Timer &)> fire);

    ~Timer();

    void invalidate();
    bool isValid() const;
    double interval() const;
    bool repeats() const;
    // Absolute Clock time of the next fire; distantFuture() when paused.
    double fireDate() const;
    void setFireDate(double clockTime);
    void fire();  // fires now, as if due (a one-shot then ends)

private:
    Timer() = default;
    void arm();
    void onDue();

    double m_interval = 0;
    bool m_repeats = false;
    bool m_valid = true;
    bool m_guarded = false;
    double m_fireDate = 0;
    Clock::TaskId m_task = 0;
    std::weak_ptr<const void> m_target;
    std::function<void(Timer &)> m_fire;
};

}  // namespace platform
