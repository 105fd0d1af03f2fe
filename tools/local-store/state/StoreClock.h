#pragma once

#include <QtGlobal>

#include <functional>

// The store's sense of time: a source (the wall clock unless a test sets its own) plus an offset that
// only moves forward, so that tests and a newcomer can let codes and sales run out without waiting
// (ClockRoutes).
class StoreClock {
public:
    using Source = std::function<qint64()>;  // milliseconds since 1970

    StoreClock();
    void setSource(Source source);

    // Milliseconds since 1970.
    qint64 nowMs() const;
    qint64 nowSeconds() const { return nowMs() / 1000; }
    void advance(qint64 seconds);

    static constexpr qint64 maxAdvanceSeconds = 366LL * 24 * 3600;

private:
    Source m_source;
    qint64 m_offsetMs = 0;
};
