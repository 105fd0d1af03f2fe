#pragma once

#include "platform/foundation/Timer.h"

// Pausing and resuming a repeating timer by moving its next fire date, so that it keeps its interval
// and its owner keeps the one timer for its whole life. Each does nothing to a timer that is no longer
// valid.
namespace NSTimerAddition {

void pauseTimer(platform::Timer &timer);
void resumeTimer(platform::Timer &timer);
void resumeTimerAfterTimeInterval(platform::Timer &timer, double interval);

}  // namespace NSTimerAddition
