/*
 * Pauses a timer by moving its fire date to the distant future and resumes it by setting the date
 * interval seconds after the shared clock's now.
 */
#include "home/NSTimerAddition.h"

namespace NSTimerAddition {

void pauseTimer(platform::Timer &timer)
{
    if (timer.isValid()) timer.setFireDate(platform::Timer::distantFuture());
}

// An interval of 0 makes the timer due at once.
void resumeTimer(platform::Timer &timer) { resumeTimerAfterTimeInterval(timer, 0); }

void resumeTimerAfterTimeInterval(platform::Timer &timer, double interval)
{
    if (timer.isValid()) timer.setFireDate(platform::Clock::shared().now() + interval);
}

}  // namespace NSTimerAddition
