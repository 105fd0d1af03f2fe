#include "accounts/Sessions.h"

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
    m_database.execute(QStringLiteral("DELETE FROM sessions WHERE used_at < ?"),
                       {now - kIdleLifetimeSeconds * 1000});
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
    const bool userIdAbsent = request.parameter(QStringLiteral("userId")).isUndefined();
    const std::optional<qint64> userId = request.integerParameter(QStringLiteral("userId"));
    if (token.isString() && !token.toString().isEmpty() &&
        (userId || (userIdAbsent && userIdSent == UserId::MayBeLeftOut))) {
        const QString digest = secrets::digest(token.toString());
        const qint64 now = m_clock.nowMs();
        const auto rows = m_database.query(
            QStringLiteral("SELECT user_id FROM sessions WHERE token_digest = ? AND used_at >= ?"),
            {digest, now - kIdleLifetimeSeconds * 1000});
        const std::optional<qint64> owner =
            rows.empty() ? std::nullopt : std::optional<qint64>(rows.front()[0].toLongLong());
        if (owner && (!userId || *owner == *userId)) {
            m_database.execute(QStringLiteral("UPDATE sessions SET used_at = ? WHERE token_digest = ?"),
                               {now, digest});
            return {*owner, {}};
        }
    }
    return {std::nullopt, StoreReply::refusal(kExpiredStatus, QStringLiteral("登录已失效，请重新登录"))};
}
