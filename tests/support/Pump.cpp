#include "support/Pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool pumpUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Wakes the blocking wait below now and then, so a predicate that turns true without an event
    // of its own (work finished on another thread) is still seen, and the bound is kept.
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (elapsed.hasExpired(timeoutMs)) {
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
