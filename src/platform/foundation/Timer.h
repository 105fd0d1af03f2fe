#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "platform/foundation/Clock.h"

namespace platform {

// A one-shot or repeating timer on the Clock with the phone's semantics: a repeating timer's next
// fire is the previous scheduled fire plus the interval (missed periods skipped); moving the fire
// date to distantFuture() pauses it without invalidating it, and moving it to now (or any time)
// resumes it from there. An interval of zero or less is taken as 0.1 ms, as on the phone.
//
// Ownership: the Clock holds a timer only weakly. A timer runs while someone holds its shared_ptr
// (a screen keeps it as a member) and stops, as if invalidated, when the last one is dropped; hence
// [[nodiscard]]. For a one-off delay that nobody cancels, use dispatch::after() instead.
// The fire callback may invalidate its timer, move its fire date or drop the last pointer to it.
// Main thread only.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    static constexpr double distantFuture() { return std::numeric_limits<double>::infinity(); }

    // `target` guards the callback: once it has expired the timer invalidates itself instead of
    // firing. While the callback runs, the target is kept alive.
    [[nodiscard]] static std::shared_ptr<Timer> scheduled(double interval, bool repeats,
                                                          std::weak_ptr<const void> target,
                                                          std::function<void(Timer &)> fire);
    // A timer tied to no object.
    [[nodiscard]] static std::shared_ptr<Timer> scheduled(double interval, bool repeats,
                                                          std::function<void(Timer &)> fire);

    ~Timer();

    void invalidate();
    bool isValid() const;  // false once invalidated, and once the target is gone
    double interval() const;
    bool repeats() const;
    // Absolute Clock time of the next fire; distantFuture() when paused.
    double fireDate() const;
    void setFireDate(double clockTime);  // no effect on an invalidated timer
    void fire();  // fires now, as if due, without moving a repeating timer's schedule (a one-shot then ends)

private:
    Timer() = default;
    void arm();
    void onDue();
    void runCallback();
    bool targetGone() const;

    double m_interval = 0;
    bool m_repeats = false;
    bool m_valid = true;
    bool m_guarded = false;
    // Bumped whenever the fire date is set or the timer invalidated, so that a one-shot can tell
    // whether its callback rescheduled it.
    quint64 m_generation = 0;
    double m_fireDate = 0;
    Clock::TaskId m_task = 0;
    std::weak_ptr<const void> m_target;
    std::function<void(Timer &)> m_fire;
};

}  // namespace platform
