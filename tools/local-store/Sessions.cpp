#include "Sessions.h"

#include "Secrets.h"
#include "StateDatabase.h"
#include "StoreClock.h"

Sessions::Sessions(StateDatabase &database, const StoreClock &clock) : m_database(database), m_clock(clock) {}

void Sessions::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS sessions ("
                       " token_digest TEXT PRIMARY KEY,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " opened_at INTEGER NOT NULL)"));
}

QString Sessions::open(qint64 userId)
{
    const QString token = secrets::randomToken();
    m_database.execute(
        QStringLiteral("INSERT INTO sessions (token_digest, user_id, opened_at) VALUES (?, ?, ?)"),
        {secrets::digest(token), userId, m_clock.nowMs()});
    return token;
}

void Sessions::close(const QString &token)
{
    m_database.execute(QStringLiteral("DELETE FROM sessions WHERE token_digest = ?"),
                       {secrets::digest(token)});
}

Sessions::User Sessions::resolve(const StoreRequest &request, const QString &tokenKey) const
{
    const QJsonValue token = request.parameter(tokenKey);
    const std::optional<qint64> userId = request.integerParameter(QStringLiteral("userId"));
    if (token.isString() && !token.toString().isEmpty() && userId) {
        const QVariant owner =
            m_database.value(QStringLiteral("SELECT user_id FROM sessions WHERE token_digest = ?"),
                             {secrets::digest(token.toString())});
        if (owner.isValid() && owner.toLongLong() == *userId) return {*userId, {}};
    }
    return {std::nullopt, StoreReply::refusal(kExpiredStatus, QStringLiteral("登录已失效，请重新登录"))};
}
