#pragma once

#include <QtGlobal>

class StateDatabase;
class StoreClock;

// How much the writes that need no account may add to the state, store-wide, whatever addresses and
// devices they come from: at most kBytesPer10Seconds in any ten seconds and kBytesPerHour in any hour,
// on the store's clock. The state keeps what was spent by the second, for the last hour, so the budget
// holds across a restart.
class WriteBudget {
public:
    static constexpr qint64 kBytesPer10Seconds = 384 * 1024;
    static constexpr qint64 kBytesPerHour = 4 * 1024 * 1024;

    WriteBudget(StateDatabase &database, const StoreClock &clock);

    void createTables();
    // Whether `bytes` more stay within both windows.
    bool fits(qint64 bytes);
    void spend(qint64 bytes);

private:
    qint64 spentSince(qint64 second);

    StateDatabase &m_database;
    const StoreClock &m_clock;
};
