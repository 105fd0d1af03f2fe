/*
 * Counts a label down. initWithTime stores the seconds, takes the first step at once, stops any
 * earlier timer and schedules a repeating one-second step, tied to the label by a weak pointer.
 * Each step takes a second off until zero, then stops the timer; timeText formats what is left.
 */
#include "home/RPHomeLightLabel.h"

namespace {

constexpr qint64 kSecondsPerDay = 86400;
constexpr double kStep = 1.0;

QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

void RPHomeLightLabel::initWithTime(double time)
{
    m_tempTime = time;
    // The first step happens at once, so starting from 10 shows 00:00:09.
    refreshTime();
    stopTimer();
    // Guarded by the label itself: a label that is gone takes its countdown with it.
    m_timer = platform::Timer::scheduled(kStep, true, weak_from_this(),
                                         [this](platform::Timer &) { refreshTime(); });
}

void RPHomeLightLabel::initWithEntity(const std::shared_ptr<RPHomeLightProductEntity> &entity, double time)
{
    m_entity = entity;
    initWithTime(time);
}

void RPHomeLightLabel::refreshTime()
{
    if (m_tempTime > 0)
        m_tempTime -= kStep;
    else
        stopTimer();
    setText(timeText(m_tempTime));
}

QString RPHomeLightLabel::timeText(double seconds)
{
    // Whole days are dropped: 90061 seconds gives 3661 after the modulo, shown as 01:01:01. Zero
    // or negative time shows 00:00:00.
    const qint64 left = seconds > 0 ? static_cast<qint64>(seconds) % kSecondsPerDay : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(left / 3600), twoDigits(left % 3600 / 60), twoDigits(left % 60));
}

void RPHomeLightLabel::stopTimer()
{
    if (m_timer) m_timer->invalidate();
    m_timer.reset();
}
