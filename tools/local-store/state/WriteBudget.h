#pragma once

#include <QStringList>
#include <QtGlobal>

class StateDatabase;
class StoreClock;

// How much the writes that need no account may add to the state, on the store's clock. Each kind of such
// write has a budget of its own, so that a flood of one kind (cart lines, say) leaves the others their
// room (a new number's SMS token above all): at most `per10Seconds` in any ten seconds and `perHour` in
// any hour (bounds()). Within a kind, each payer (the caller's address, the device a write is made for)
// spends at most a kShares-th of either window, so one caller cannot spend a kind whole; only
// kShares payers or more together can. The state keeps what was spent by the second, for the last hour,
// so the budget holds across a restart; what is dated after the clock's now (a clock set back) counts for
// no window.
class WriteBudget {
public:
    enum class Kind { SmsCodes, DeviceCarts, Praise, OutsideLogins, Feedback };
    struct Bounds {
        qint64 per10Seconds = 0;
        qint64 perHour = 0;
    };
    static constexpr qint64 kShares = 4;

    static constexpr Bounds bounds(Kind kind)
    {
        switch (kind) {
            case Kind::SmsCodes:
                return {512 * 1024, 2 * 1024 * 1024};
            case Kind::DeviceCarts:
                return {256 * 1024, 2 * 1024 * 1024};
            case Kind::Praise:
                return {256 * 1024, 2 * 1024 * 1024};
            case Kind::OutsideLogins:
                return {256 * 1024, 1024 * 1024};
            case Kind::Feedback:
                break;
        }
        return {128 * 1024, 512 * 1024};
    }

    // Whether `bytes` more fit: within every payer's share (else OverShare), then within the kind's
    // whole (else OverWhole).
    enum class Room { Fits, OverShare, OverWhole };

    WriteBudget(StateDatabase &database, const StoreClock &clock);

    void createTables();
    Room room(Kind kind, const QStringList &payers, qint64 bytes);
    void spend(Kind kind, const QStringList &payers, qint64 bytes);

private:
    // Whether `bytes` more stay within both windows of `bounds` for the payer ("" for the whole kind).
    bool fits(Kind kind, const QString &payer, const Bounds &bounds, qint64 bytes, qint64 now);
    qint64 spentSince(Kind kind, const QString &payer, qint64 second, qint64 now);

    StateDatabase &m_database;
    const StoreClock &m_clock;
};
