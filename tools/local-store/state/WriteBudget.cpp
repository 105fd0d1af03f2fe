#include "state/WriteBudget.h"

#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

constexpr qint64 kShortWindowSeconds = 10;
constexpr qint64 kLongWindowSeconds = 3600;

// The whole kind's row among the payers'.
const QString kWhole;

QStringList distinct(QStringList payers)
{
    payers.removeDuplicates();
    payers.removeAll(kWhole);
    return payers;
}

}  // namespace

WriteBudget::WriteBudget(StateDatabase &database, const StoreClock &clock)
    : m_database(database), m_clock(clock)
{
}

void WriteBudget::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS write_spending ("
                       " kind INTEGER NOT NULL,"
                       " payer TEXT NOT NULL,"
                       " second INTEGER NOT NULL,"
                       " bytes INTEGER NOT NULL,"
                       " PRIMARY KEY (kind, payer, second))"));
    m_database.execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS write_spending_by_second ON write_spending (second)"));
}

WriteBudget::Room WriteBudget::room(Kind kind, const QStringList &payers, qint64 bytes)
{
    const qint64 now = m_clock.nowSeconds();
    const Bounds whole = bounds(kind);
    const Bounds share{whole.per10Seconds / kShares, whole.perHour / kShares};
    for (const QString &payer : distinct(payers)) {
        if (!fits(kind, payer, share, bytes, now)) return Room::OverShare;
    }
    return fits(kind, kWhole, whole, bytes, now) ? Room::Fits : Room::OverWhole;
}

void WriteBudget::spend(Kind kind, const QStringList &payers, qint64 bytes)
{
    const qint64 now = m_clock.nowSeconds();
    // Spending from before the long window counts for none, and spending dated after now was noted on a
    // clock that has since been set back.
    m_database.execute(QStringLiteral("DELETE FROM write_spending WHERE second < ? OR second > ?"),
                       {now - kLongWindowSeconds, now});
    QStringList rows = distinct(payers);
    rows.append(kWhole);
    for (const QString &payer : rows) {
        m_database.execute(
            QStringLiteral("INSERT INTO write_spending (kind, payer, second, bytes) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (kind, payer, second) DO UPDATE SET bytes = bytes + excluded.bytes"),
            {qint64(kind), payer, now, bytes});
    }
}

// Any window of n seconds that holds this moment lies within the seconds now - n to now, whole: what
// those seconds spent bounds what any such window spends.
bool WriteBudget::fits(Kind kind, const QString &payer, const Bounds &bounds, qint64 bytes, qint64 now)
{
    return spentSince(kind, payer, now - kShortWindowSeconds, now) + bytes <= bounds.per10Seconds &&
           spentSince(kind, payer, now - kLongWindowSeconds, now) + bytes <= bounds.perHour;
}

qint64 WriteBudget::spentSince(Kind kind, const QString &payer, qint64 second, qint64 now)
{
    return m_database
        .value(QStringLiteral("SELECT COALESCE(SUM(bytes), 0) FROM write_spending"
                              " WHERE kind = ? AND payer = ? AND second BETWEEN ? AND ?"),
               {qint64(kind), payer, second, now})
        .toLongLong();
}
