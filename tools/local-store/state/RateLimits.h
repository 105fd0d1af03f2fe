#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "server/StoreReply.h"
#include "state/WriteBudget.h"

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
//
// The writes that need no account (feedback, a device's cart, likes and praise, outside logins, SMS
// tokens, sends and code checks) come from anyone who reaches the store, from as many addresses and
// devices as they like: beside their paces per address and per device each spends from the WriteBudget
// of its kind, which weighs the write (Weight) before it is made, and within it from the shares of its
// caller's address and of its device. A write is taken once it is known to be made: one refused for what
// it asks counts for no pace and spends nothing.
class RateLimits {
public:
    struct Rule {
        const char *kind;  // which events the rule counts
        int most = 0;
        qint64 windowSeconds = 0;  // at most kKeptSeconds
    };
    static constexpr qint64 kKeptSeconds = 24 * 3600;

    // What a write that needs no account adds to the state, as the budget of its kind weighs it:
    // kRowBytes a row (what the store keeps of its own in it: numbers, digests, tokens, and the overhead
    // of the row and its indexes), and twice the UTF-8 bytes of each text its caller chose, which a row
    // and an index may both keep. The events of its paces and the budget's rows of its payers are
    // weighed with it, a row each, their keys among the texts. It spends from the shares of the
    // caller's `address` and of the `device` it is made for, if any.
    struct Weight {
        WriteBudget::Kind kind;
        QString address;
        QString device;
        int rows = 0;
        QStringList texts;
    };
    static constexpr qint64 kRowBytes = 256;

    enum class Verdict { Taken, Paced, OverShare, OverBudget };

    RateLimits(StateDatabase &database, const StoreClock &clock);

    void createTables();
    // Whether one more event of `key` stays within the rule, the places held for tries being weighed
    // included.
    bool allows(const Rule &rule, const QString &key);
    // Whether the rule is full for the key only with the places of tries still being weighed, which
    // give them back when they turn out not to count: the key may try again in a moment.
    bool fullOnlyWithHeldPlaces(const Rule &rule, const QString &key);
    void note(const Rule &rule, const QString &key);
    // A write that needs no account, of `weight`, with one event of each key under its rule (a
    // caller's address, a device ...): Taken, its events noted and its weight spent, when every rule,
    // every key's share of the kind's budget and the kind's whole allow it; Paced, OverShare or
    // OverBudget, noting nothing, otherwise. Called once the write is known to be made.
    Verdict take(const Weight &weight, std::initializer_list<std::pair<Rule, QString>> events);
    // Admits a try of each key under its rule when every one stays within its rule, and holds a place
    // for each until the call ends (SlowWork), through its stops for slow work; a run of the call after
    // such a stop is admitted again on the places it holds. The call notes the tries that count before
    // it ends. False, holding nothing, when a rule is full.
    bool admit(std::initializer_list<std::pair<Rule, QString>> tries);
    // The same for a try that writes without an account (an SMS code checked), which also needs room in
    // its kind's budget: its weight, the tries' events included, is spent in each run it is admitted in.
    Verdict admitWrite(const Weight &weight, std::initializer_list<std::pair<Rule, QString>> tries);
    // Forgets the key's events of the rule's kind.
    void forget(const Rule &rule, const QString &key);

    // The refusal of a write that was not taken: `pacedText` when its own pace refused it, a plain one
    // when its share of the budget or the kind's whole did; none for a write taken.
    static std::optional<StoreReply> refusal(Verdict verdict, const QString &pacedText);

private:
    // The bytes `weight` stands for, with `events` of its paces.
    static qint64 bytesOf(const Weight &weight, std::initializer_list<std::pair<Rule, QString>> events);
    // Whether the budget of the weight's kind, and its payers' shares, have room for it.
    Verdict budgetRoom(const Weight &weight, std::initializer_list<std::pair<Rule, QString>> events);
    void spend(const Weight &weight, std::initializer_list<std::pair<Rule, QString>> events);
    // The payers of its budget's shares, each named for what it is, so that no device is named as an
    // address.
    static QStringList payers(const Weight &weight);
    qint64 notedEvents(const Rule &rule, const QString &key);
    static QString heldKey(const Rule &rule, const QString &key);
    static QStringList heldKeys(std::initializer_list<std::pair<Rule, QString>> tries);
    // The check (SlowWork::notePassed) a call passed once its tries of these held keys were admitted.
    static QString admittedCheck(const QStringList &heldKeys);
    // The places held for the key under the rule, taken within its window: a call that ended without
    // giving its place back (it failed on the way) holds it no longer than an event would count.
    qsizetype heldPlaces(const Rule &rule, const QString &key) const;

    StateDatabase &m_database;
    const StoreClock &m_clock;
    WriteBudget m_budget;
    // When each held place was taken, by rule kind and key.
    QHash<QString, std::vector<qint64>> m_held;
};
