/*
 * Drives each timer through at most one pending Clock task. arm cancels any earlier task and
 * schedules one for the fire date, holding the timer only weakly. onDue reschedules a repeating
 * timer before it runs the callback. runCallback keeps the timer alive during the call and
 * invalidates it once its target is gone. It ends a one-shot unless the callback moved its fire
 * date or invalidated it, which the generation counter shows.
 */
#include "platform/foundation/Timer.h"

#include <cmath>

namespace platform {
namespace {

constexpr double shortestInterval = 0.0001;

}  // namespace

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, std::weak_ptr<const void> target,
                                        std::function<void(Timer &)> fire)
{
    auto timer = scheduled(interval, repeats, std::move(fire));
    timer->m_target = std::move(target);
    timer->m_guarded = true;
    return timer;
}

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, std::function<void(Timer &)> fire)
{
    std::shared_ptr<Timer> timer(new Timer);
    timer->m_interval = interval > 0 ? interval : shortestInterval;
    timer->m_repeats = repeats;
    timer->m_fire = std::move(fire);
    timer->m_fireDate = Clock::shared().now() + timer->m_interval;
    timer->arm();
    return timer;
}

Timer::~Timer()
{
    if (m_task) Clock::shared().cancel(m_task);
}

void Timer::invalidate()
{
    m_valid = false;
    ++m_generation;
    // With m_valid already false, arm() only cancels the pending task.
    arm();
    m_fire = nullptr;
    m_target.reset();
}

bool Timer::isValid() const { return m_valid && !targetGone(); }

double Timer::interval() const { return m_interval; }

bool Timer::repeats() const { return m_repeats; }

double Timer::fireDate() const { return m_fireDate; }

void Timer::setFireDate(double clockTime)
{
    if (!m_valid) return;
    m_fireDate = clockTime;
    ++m_generation;
    arm();
}

void Timer::fire()
{
    if (m_valid) runCallback();
}

bool Timer::targetGone() const { return m_guarded && m_target.expired(); }

void Timer::arm()
{
    Clock &clock = Clock::shared();
    if (m_task) clock.cancel(m_task);
    m_task = 0;
    // An infinite fire date is the pause: no task is scheduled until setFireDate moves the date
    // back.
    if (!m_valid || std::isinf(m_fireDate)) return;
    m_task = clock.schedule(m_fireDate - clock.now(), [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->onDue();
    });
}

void Timer::onDue()
{
    m_task = 0;
    if (!m_valid) return;
    if (m_repeats) {
        const double now = Clock::shared().now();
        double next = m_fireDate + m_interval;
        // Missed periods are skipped on the original grid: with a fire date of 10, an interval of
        // 2 and now 15, next starts at 12 and moves floor(3 / 2) + 1 = 2 periods, to 16.
        if (next <= now) next += (std::floor((now - next) / m_interval) + 1) * m_interval;
        m_fireDate = next;
        // Armed before the callback runs, so a callback that moves the fire date or invalidates
        // the timer replaces this schedule.
        arm();
    }
    runCallback();
}

void Timer::runCallback()
{
    const auto self = shared_from_this();  // the callback may drop the last other pointer to this timer
    if (targetGone()) {
        invalidate();
        return;
    }
    const auto target = m_target.lock();
    const auto fire = m_fire;  // invalidate() inside the callback releases m_fire
    const quint64 generation = m_generation;
    fire(*this);
    // A one-shot ends after firing unless its callback bumped the generation; this is also why
    // fire() on a one-shot ends it.
    if (!m_repeats && m_generation == generation) invalidate();
}

}  // namespace platform
