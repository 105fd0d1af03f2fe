#include "state/WriteBudget.h"

#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

constexpr qint64 kShortWindowSeconds = 10;
constexpr qint64 kLongWindowSeconds = 3600;

}  // namespace

WriteBudget::WriteBudget(StateDatabase &database, const StoreClock &clock)
    : m_database(database), m_clock(clock)
{
}

void WriteBudget::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS write_budget ("
                       " second INTEGER PRIMARY KEY,"
                       " bytes INTEGER NOT NULL)"));
}

// Any window of n seconds that holds this moment lies within the seconds now - n to now, whole: what
// those seconds spent bounds what any such window spends.
bool WriteBudget::fits(qint64 bytes)
{
    const qint64 now = m_clock.nowSeconds();
    return spentSince(now - kShortWindowSeconds) + bytes <= kBytesPer10Seconds &&
           spentSince(now - kLongWindowSeconds) + bytes <= kBytesPerHour;
}

void WriteBudget::spend(qint64 bytes)
{
    const qint64 now = m_clock.nowSeconds();
    m_database.execute(QStringLiteral("DELETE FROM write_budget WHERE second < ?"),
                       {now - kLongWindowSeconds});
    m_database.execute(QStringLiteral("INSERT INTO write_budget (second, bytes) VALUES (?, ?) "
                                      "ON CONFLICT (second) DO UPDATE SET bytes = bytes + excluded.bytes"),
                       {now, bytes});
}

qint64 WriteBudget::spentSince(qint64 second)
{
    return m_database
        .value(QStringLiteral("SELECT COALESCE(SUM(bytes), 0) FROM write_budget WHERE second >= ?"), {second})
        .toLongLong();
}
