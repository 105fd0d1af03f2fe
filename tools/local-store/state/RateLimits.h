#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class StateDatabase;
class StoreClock;

// How often something may happen for one key (a number, a caller's address) on the store's clock:
// at most `most` events within the last `windowSeconds`. The state keeps the events of the last day,
// so a limit holds across a restart.
class RateLimits {
public:
    struct Rule {
        const char *kind;  // which events the rule counts
        int most = 0;
        qint64 windowSeconds = 0;  // at most kKeptSeconds
    };
    static constexpr qint64 kKeptSeconds = 24 * 3600;

    RateLimits(StateDatabase &database, const StoreClock &clock);

    void createTables();
    // Whether one more event of `key` stays within the rule.
    bool allows(const Rule &rule, const QString &key);
    void note(const Rule &rule, const QString &key);
    // One event of each key under its rule (a caller's address, a device ...), noted only when every
    // one stays within its rule; false, noting none, otherwise.
    bool take(std::initializer_list<std::pair<Rule, QString>> events);
    // Forgets the key's events of the rule's kind.
    void forget(const Rule &rule, const QString &key);

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
};
