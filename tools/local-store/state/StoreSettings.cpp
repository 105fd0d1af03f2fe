/*
 * Keeps staff settings as name and text value pairs in one table; createTables has to run before
 * value or set can find it.
 */
#include "state/StoreSettings.h"

#include "state/StateDatabase.h"

StoreSettings::StoreSettings(StateDatabase &database) : m_database(database) {}

void StoreSettings::createTables()
{
    m_database.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS store_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)"));
}

QString StoreSettings::value(const QString &name, const QString &whenUnset) const
{
    const QVariant value =
        m_database.value(QStringLiteral("SELECT value FROM store_settings WHERE name = ?"), {name});
    // Only an absent row yields whenUnset; a stored empty text comes back empty.
    return value.isValid() ? value.toString() : whenUnset;
}

void StoreSettings::set(const QString &name, const QString &value)
{
    // Upsert on the primary key: setting a name again replaces its value.
    m_database.execute(QStringLiteral("INSERT INTO store_settings (name, value) VALUES (?, ?) "
                                      "ON CONFLICT DO UPDATE SET value = excluded.value"),
                       {name, value});
}
