#pragma once

#include <QString>

class StateDatabase;

// Settings of the store's staff that live in the state, so a restart keeps them: how long an order
// may wait for its payment, what the payments to come end with.
class StoreSettings {
public:
    explicit StoreSettings(StateDatabase &database);

    void createTables();
    QString value(const QString &name, const QString &whenUnset = {}) const;
    void set(const QString &name, const QString &value);

private:
    StateDatabase &m_database;
};
