/*
 * Keeps login sessions in the sessions table under a digest of each token. open stores a row
 * stamped now for both times and returns the plain token, and close and closeAll delete rows.
 * resolve takes the later of the stored used_at and the use held in m_lastUse as a session's last
 * use, and it notes each new use only in memory. writeLastUses later copies those uses into the
 * table and deletes idle rows in one transaction.
 */
#include "accounts/Sessions.h"

#include <algorithm>

#include "net/RefusalStatus.h"

#include "state/Secrets.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

Sessions::Sessions(StateDatabase &database, const StoreClock &clock) : m_database(database), m_clock(clock) {}

void Sessions::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS sessions ("
                       " token_digest TEXT PRIMARY KEY,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " opened_at INTEGER NOT NULL,"
                       " used_at INTEGER NOT NULL DEFAULT 0)"));
}

QString Sessions::open(qint64 userId)
{
    const qint64 now = m_clock.nowMs();
    // Only the digest reaches the table, so the returned token is the one copy of it.
    const QString token = secrets::randomToken();
    m_database.execute(
        QStringLiteral(
            "INSERT INTO sessions (token_digest, user_id, opened_at, used_at) VALUES (?, ?, ?, ?)"),
        {secrets::digest(token), userId, now, now});
    return token;
}

void Sessions::close(const QString &token)
{
    m_database.execute(QStringLiteral("DELETE FROM sessions WHERE token_digest = ?"),
                       {secrets::digest(token)});
}

void Sessions::closeAll(qint64 userId)
{
    m_database.execute(QStringLiteral("DELETE FROM sessions WHERE user_id = ?"), {userId});
}

Sessions::User Sessions::resolve(const StoreRequest &request, const QString &tokenKey,
                                 UserId userIdSent) const
{
    const QJsonValue token = request.parameter(tokenKey);
    // A userId that is sent but is not an integer leaves both userIdAbsent and userId false, so
    // the request is refused even under MayBeLeftOut.
    const bool userIdAbsent = request.parameter(QStringLiteral("userId")).isUndefined();
    const std::optional<qint64> userId = request.integerParameter(QStringLiteral("userId"));
    if (token.isString() && !token.toString().isEmpty() &&
        (userId || (userIdAbsent && userIdSent == UserId::MayBeLeftOut))) {
        const QString digest = secrets::digest(token.toString());
        const auto rows = m_database.query(
            QStringLiteral("SELECT user_id, used_at FROM sessions WHERE token_digest = ?"), {digest});
        const qint64 now = m_clock.nowMs();
        // QHash::value gives 0 for a digest with no use in memory, so the stored used_at decides
        // then. The window reaches 2,592,000,000 ms (30 days) back from now.
        const bool alive = !rows.empty() && std::max(rows.front()[1].toLongLong(), m_lastUse.value(digest)) >=
                                                now - kIdleLifetimeSeconds * 1000;
        const std::optional<qint64> owner =
            alive ? std::optional<qint64>(rows.front()[0].toLongLong()) : std::nullopt;
        if (owner && (!userId || *owner == *userId)) {
            m_lastUse.insert(digest, now);
            return {*owner, {}};
        }
    }
    // Every failure, from a missing token to a userId that is not the owner's, gets the same
    // refusal.
    return {std::nullopt, expired()};
}

StoreReply Sessions::expired()
{
    return StoreReply::refusal(refusalstatus::kSessionExpired, QStringLiteral("登录已失效，请重新登录"));
}

void Sessions::writeLastUses()
{
    if (m_database.readOnly()) return;
    const qint64 now = m_clock.nowMs();
    // A clock set back (a test's) writes at once.
    if (now >= m_lastUseWrite && now - m_lastUseWrite < kLastUseWriteSeconds * 1000) return;
    // This is stamped before the transaction, so a write that rolls back is not tried again for
    // another kLastUseWriteSeconds.
    m_lastUseWrite = now;
    bool rolledBack = false;
    m_database.inTransaction<bool>(
        [&] {
            for (auto use = m_lastUse.cbegin(); use != m_lastUse.cend(); ++use)
                m_database.execute(
                    QStringLiteral("UPDATE sessions SET used_at = MAX(used_at, ?) WHERE token_digest = ?"),
                    {use.value(), use.key()});
            m_database.execute(QStringLiteral("DELETE FROM sessions WHERE used_at < ?"),
                               {now - kIdleLifetimeSeconds * 1000});
            return true;
        },
        &rolledBack);
    // After a rollback the uses stay in memory and go out with the next write.
    if (!rolledBack) m_lastUse.clear();
}
