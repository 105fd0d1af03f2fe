/*
 * Counts events per rule kind and key in the rate_events table, dated by the store clock, and adds
 * the places held in memory for tries that are admitted but still being weighed. `take` checks
 * every rule, then the WriteBudget, and only then notes events and spends. `admit` and
 * `admitWrite` hold places across slow work and record a SlowWork check named after the held keys,
 * so a rerun of the same call is let in again without being counted twice. `createTables` makes
 * the table and index that every count and note reads.
 */
#include "state/RateLimits.h"

#include <algorithm>

#include "server/SlowWork.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

RateLimits::RateLimits(StateDatabase &database, const StoreClock &clock)
    : m_database(database), m_clock(clock), m_budget(database, clock)
{
}

void RateLimits::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS rate_events ("
                       " kind TEXT NOT NULL,"
                       " key TEXT NOT NULL,"
                       " at INTEGER NOT NULL)"));
    m_database.execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS rate_events_by_key ON rate_events (kind, key, at)"));
    m_budget.createTables();
}

bool RateLimits::allows(const Rule &rule, const QString &key)
{
    // Example: with most 5, three noted events and two held places sum to 5, which is not below 5,
    // so the rule refuses.
    return notedEvents(rule, key) + heldPlaces(rule, key) < rule.most;
}

bool RateLimits::fullOnlyWithHeldPlaces(const Rule &rule, const QString &key)
{
    // Example: with most 3, two noted events leave room, but one held place fills the rule, so the
    // answer is true.
    return notedEvents(rule, key) < rule.most && !allows(rule, key);
}

qint64 RateLimits::notedEvents(const Rule &rule, const QString &key)
{
    // Events dated after now were noted on a clock since set back: they count for no window.
    const qint64 now = m_clock.nowMs();
    // The window is half-open: with a 60 s window at now 100000 ms, events dated 40001 to 100000
    // count, and one at exactly 40000 does not.
    return m_database
        .value(QStringLiteral(
                   "SELECT COUNT(*) FROM rate_events WHERE kind = ? AND key = ? AND at > ? AND at <= ?"),
               {QString::fromLatin1(rule.kind), key, now - rule.windowSeconds * 1000, now})
        .toLongLong();
}

void RateLimits::note(const Rule &rule, const QString &key)
{
    const qint64 now = m_clock.nowMs();
    // Older events count for no rule, so the table holds a day of events at most; events dated after now
    // were noted on a clock since set back.
    m_database.execute(QStringLiteral("DELETE FROM rate_events WHERE at <= ? OR at > ?"),
                       {now - kKeptSeconds * 1000, now});
    m_database.execute(QStringLiteral("INSERT INTO rate_events (kind, key, at) VALUES (?, ?, ?)"),
                       {QString::fromLatin1(rule.kind), key, now});
}

RateLimits::Verdict RateLimits::take(const Weight &weight,
                                     std::initializer_list<std::pair<Rule, QString>> events)
{
    // Every rule is checked before anything is noted, so a refusal on the second key leaves the
    // first key's count unchanged.
    for (const auto &[rule, key] : events) {
        if (!allows(rule, key)) return Verdict::Paced;
    }
    // The budget is checked after the paces and before any note, so a write refused for its budget
    // leaves no event behind.
    if (const Verdict room = budgetRoom(weight, events); room != Verdict::Taken) return room;
    for (const auto &[rule, key] : events) note(rule, key);
    spend(weight, events);
    return Verdict::Taken;
}

bool RateLimits::admit(std::initializer_list<std::pair<Rule, QString>> tries)
{
    const QStringList names = heldKeys(tries);
    const QString admitted = admittedCheck(names);
    // A rerun after slow work finds the check it passed before and goes in on the places it
    // already holds, without checking or counting them again.
    if (SlowWork::passedBefore(admitted)) return true;
    for (const auto &[rule, key] : tries) {
        if (!allows(rule, key)) return false;
    }
    const qint64 now = m_clock.nowMs();
    // All places of one admission carry the same time, which the finish handler uses to find them
    // again; two entries with equal times are interchangeable, so removing either one gives the
    // same count.
    for (const QString &name : names) m_held[name].push_back(now);
    SlowWork::notePassed(admitted);
    SlowWork::whenFinished([this, names, now] {
        for (const QString &name : names) {
            std::vector<qint64> &held = m_held[name];
            if (const auto place = std::find(held.begin(), held.end(), now); place != held.end())
                held.erase(place);
            // Emptied lists are removed so that m_held keeps no keys of finished calls.
            if (held.empty()) m_held.remove(name);
        }
    });
    return true;
}

RateLimits::Verdict RateLimits::admitWrite(const Weight &weight,
                                           std::initializer_list<std::pair<Rule, QString>> tries)
{
    // A run after slow work was let in already; what the run before spent was rolled back with it.
    if (!SlowWork::passedBefore(admittedCheck(heldKeys(tries)))) {
        if (const Verdict room = budgetRoom(weight, tries); room != Verdict::Taken) return room;
    }
    if (!admit(tries)) return Verdict::Paced;
    spend(weight, tries);
    return Verdict::Taken;
}

void RateLimits::forget(const Rule &rule, const QString &key)
{
    m_database.execute(QStringLiteral("DELETE FROM rate_events WHERE kind = ? AND key = ?"),
                       {QString::fromLatin1(rule.kind), key});
}

std::optional<StoreReply> RateLimits::refusal(Verdict verdict, const QString &pacedText)
{
    switch (verdict) {
        case Verdict::Taken:
            return std::nullopt;
        case Verdict::Paced:
            return StoreReply::refusal(1, pacedText);
        case Verdict::OverShare:
            return StoreReply::refusal(1, QStringLiteral("操作太频繁，请稍后再试"));
        case Verdict::OverBudget:
            break;
    }
    return StoreReply::refusal(1, QStringLiteral("当前操作的人太多，请稍后再试"));
}

qint64 RateLimits::bytesOf(const Weight &weight, std::initializer_list<std::pair<Rule, QString>> events)
{
    const QStringList payerRows = payers(weight);
    // Example: 1 row, 2 events and 2 payers (an address and a device) give (1+2+2)*256 = 1280
    // bytes, before twice the UTF-8 size of each text, payer name and key is added.
    qint64 bytes = (weight.rows + qint64(events.size()) + payerRows.size()) * kRowBytes;
    for (const QString &text : weight.texts + payerRows) bytes += 2 * text.toUtf8().size();
    for (const auto &[rule, key] : events) bytes += 2 * key.toUtf8().size();
    return bytes;
}

RateLimits::Verdict RateLimits::budgetRoom(const Weight &weight,
                                           std::initializer_list<std::pair<Rule, QString>> events)
{
    switch (m_budget.room(weight.kind, payers(weight), bytesOf(weight, events))) {
        case WriteBudget::Room::Fits:
            return Verdict::Taken;
        case WriteBudget::Room::OverShare:
            return Verdict::OverShare;
        case WriteBudget::Room::OverWhole:
            break;
    }
    return Verdict::OverBudget;
}

void RateLimits::spend(const Weight &weight, std::initializer_list<std::pair<Rule, QString>> events)
{
    m_budget.spend(weight.kind, payers(weight), bytesOf(weight, events));
}

QStringList RateLimits::payers(const Weight &weight)
{
    // The address payer is always present; the device payer is added only when the weight names a
    // device.
    QStringList payers{QStringLiteral("address ") + weight.address};
    if (!weight.device.isEmpty()) payers.append(QStringLiteral("device ") + weight.device);
    return payers;
}

QString RateLimits::admittedCheck(const QStringList &heldKeys)
{
    // The name depends on the order of the tries, so a rerun must pass the same tries in the same
    // order to find its check.
    return QStringLiteral("admitted ") + heldKeys.join(QLatin1Char(' '));
}

QStringList RateLimits::heldKeys(std::initializer_list<std::pair<Rule, QString>> tries)
{
    QStringList keys;
    for (const auto &[rule, key] : tries) keys.append(heldKey(rule, key));
    return keys;
}

QString RateLimits::heldKey(const Rule &rule, const QString &key)
{
    // The newline separates the kind from the key, so a pair of kind and key does not run together
    // with another pair split at a different point.
    return QString::fromLatin1(rule.kind) + QLatin1Char('\n') + key;
}

qsizetype RateLimits::heldPlaces(const Rule &rule, const QString &key) const
{
    // Places taken before the window are ignored, so a place never given back stops counting once
    // `windowSeconds` have passed.
    const std::vector<qint64> held = m_held.value(heldKey(rule, key));
    const qint64 since = m_clock.nowMs() - rule.windowSeconds * 1000;
    return std::count_if(held.begin(), held.end(), [since](qint64 at) { return at > since; });
}
