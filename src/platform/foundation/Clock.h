#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform {

// The one source of time for timers, delays, animations, HUD auto-hide and request time-outs.
// The app runs it on real time; tests switch it to manual time and call advance(), which fires what
// is due in order of due time, then of scheduling.
class Clock {
public:
    using Callback = std::function<void()>;
    using TaskId = quint64;

    static Clock &shared();

    // Seconds since an arbitrary origin (monotonic).
    double now() const;
    // Seconds since 1970 (calendar "now"); in manual mode starts at a fixed moment and moves with advance().
    double wallTime() const;

    TaskId schedule(double delaySeconds, Callback callback);
    void cancel(TaskId id);

    // Manual mode: time stands still until advance(). Switching mode drops every pending task.
    void setManual(bool manual, double wallTimeAtStart = 1'700'000'000.0);
    bool isManual() const;
    // Moves manual time forward, firing every task due by the new time (tasks scheduled while
    // advancing fire too if they fall inside the window). Also drains posted main-thread work.
    void advance(double seconds);

    Clock(const Clock &) = delete;
    Clock &operator=(const Clock &) = delete;

private:
    Clock();
    ~Clock();
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace platform
