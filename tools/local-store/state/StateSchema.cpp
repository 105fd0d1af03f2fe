#include "state/StateSchema.h"

#include <array>

#include "state/StateDatabase.h"

namespace {

using Step = bool (*)(StateDatabase &);

bool hasColumn(StateDatabase &database, const QString &table, const QString &column)
{
    return database
        .value(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"), {table, column})
        .isValid();
}

bool hasTable(StateDatabase &database, const QString &table)
{
    return database
        .value(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
        .isValid();
}

// 0 to 1: a session of a state from before sessions aged counts as used when it was opened.
bool sessionsKeepTheirLastUse(StateDatabase &database)
{
    if (!hasTable(database, QStringLiteral("sessions")) ||
        hasColumn(database, QStringLiteral("sessions"), QStringLiteral("used_at")))
        return true;
    return database.execute(
               QStringLiteral("ALTER TABLE sessions ADD COLUMN used_at INTEGER NOT NULL DEFAULT 0")) &&
           database.execute(QStringLiteral("UPDATE sessions SET used_at = opened_at"));
}

// 1 to 2: an order made before purchases were kept is a purchase of its own, whose share of the add-on
// discount is what it was given; its lines count towards the offer from when they are priced anew.
bool ordersKnowTheirPurchase(StateDatabase &database)
{
    if (!hasTable(database, QStringLiteral("orders"))) return true;
    if (!hasColumn(database, QStringLiteral("orders"), QStringLiteral("purchase_id")) &&
        !(database.execute(
              QStringLiteral("ALTER TABLE orders ADD COLUMN purchase_id INTEGER NOT NULL DEFAULT 0")) &&
          database.execute(QStringLiteral("UPDATE orders SET purchase_id = id"))))
        return false;
    return !hasTable(database, QStringLiteral("order_lines")) ||
           hasColumn(database, QStringLiteral("order_lines"), QStringLiteral("add_on")) ||
           database.execute(
               QStringLiteral("ALTER TABLE order_lines ADD COLUMN add_on INTEGER NOT NULL DEFAULT 0"));
}

// 1 to 2 as well: the one budget that every kind of write without an account spent from gives way to a
// budget of each kind (WriteBudget), which starts with nothing spent.
bool writesSpendByKind(StateDatabase &database)
{
    return database.execute(QStringLiteral("DROP TABLE IF EXISTS write_budget"));
}

bool purchasesAndBudgetsByKind(StateDatabase &database)
{
    return ordersKnowTheirPurchase(database) && writesSpendByKind(database);
}

// The step from version v to v + 1 is kSteps[v].
const std::array<Step, stateschema::kCurrentVersion> kSteps{sessionsKeepTheirLastUse,
                                                            purchasesAndBudgetsByKind};

bool isNew(StateDatabase &database)
{
    return !database.value(QStringLiteral("SELECT 1 FROM sqlite_master")).isValid();
}

bool migrate(StateDatabase &database, int from)
{
    // A new state has nothing to migrate: the areas make its tables in their current shape.
    if (!isNew(database)) {
        for (int version = from; version < stateschema::kCurrentVersion; ++version) {
            if (!kSteps[size_t(version)](database)) return false;
        }
    }
    // The number is ours, never outside input; a PRAGMA takes no bound values.
    return database.execute(QStringLiteral("PRAGMA user_version = %1").arg(stateschema::kCurrentVersion));
}

}  // namespace

namespace stateschema {

int version(StateDatabase &database) { return database.value(QStringLiteral("PRAGMA user_version")).toInt(); }

bool bringUpToDate(StateDatabase &database, const QString &folder, QString *error)
{
    const int found = version(database);
    if (found < 0 || found > kCurrentVersion) {
        *error = QStringLiteral(
                     "the state in %1 is of version %2, which this store does not know (it reads versions 0 "
                     "to %3; a newer store may have written it). Start the store with --reset to begin a "
                     "new state there, which deletes the old one, or name another folder with --state.")
                     .arg(folder)
                     .arg(found)
                     .arg(kCurrentVersion);
        return false;
    }
    if (found == kCurrentVersion) return true;
    bool rolledBack = false;
    const bool migrated = database.inTransaction<bool>([&] { return migrate(database, found); }, &rolledBack);
    if (migrated && !rolledBack) return true;
    *error = QStringLiteral("cannot bring the state in %1 from version %2 to %3: %4")
                 .arg(folder)
                 .arg(found)
                 .arg(kCurrentVersion)
                 .arg(database.lastError());
    return false;
}

}  // namespace stateschema
