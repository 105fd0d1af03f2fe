#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

class StateDatabase;
class StoreClock;

// How often something may happen for one key (a number, a caller's address) on the store's clock:
// at most `most` events within the last `windowSeconds`. The state keeps the events of the last day,
// so a limit holds across a restart.
//
// A counted try that takes slow work to weigh (a password's hash) is admitted before the work and
// noted after it, and calls are served meanwhile: so its place is held (admit) from its admission until
// its call ends, and the tries that arrive in between count it. However many tries come at once, no
// more than `most` are ever weighed within a window.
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
    // Whether one more event of `key` stays within the rule, the places held for tries being weighed
    // included.
    bool allows(const Rule &rule, const QString &key);
    // Whether the rule is full for the key only with the places of tries still being weighed, which
    // give them back when they turn out not to count: the key may try again in a moment.
    bool fullOnlyWithHeldPlaces(const Rule &rule, const QString &key);
    void note(const Rule &rule, const QString &key);
    // One event of each key under its rule (a caller's address, a device ...), noted only when every
    // one stays within its rule; false, noting none, otherwise.
    bool take(std::initializer_list<std::pair<Rule, QString>> events);
    // Admits a try of each key under its rule when every one stays within its rule, and holds a place
    // for each until the call ends (SlowWork), through its stops for slow work; a run of the call after
    // such a stop is admitted again on the places it holds. The call notes the tries that count before
    // it ends. False, holding nothing, when a rule is full.
    bool admit(std::initializer_list<std::pair<Rule, QString>> tries);
    // Forgets the key's events of the rule's kind.
    void forget(const Rule &rule, const QString &key);

private:
    qint64 notedEvents(const Rule &rule, const QString &key);
    static QString heldKey(const Rule &rule, const QString &key);
    // The check (SlowWork::notePassed) a call passed once its tries of these held keys were admitted.
    static QString admittedCheck(const QStringList &heldKeys);
    // The places held for the key under the rule, taken within its window: a call that ended without
    // giving its place back (it failed on the way) holds it no longer than an event would count.
    qsizetype heldPlaces(const Rule &rule, const QString &key) const;

    StateDatabase &m_database;
    const StoreClock &m_clock;
    // When each held place was taken, by rule kind and key.
    QHash<QString, std::vector<qint64>> m_held;
};
