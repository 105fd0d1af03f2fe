/*
 * Keeps sessions in a table keyed by the digest of their token, each tied to a user row that
 * deletes them with it. open makes a random token, stores only its digest and returns the token.
 * close deletes the session by digest. resolve looks a request's token up the same way and checks
 * it against the userId parameter.
 */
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
    // The plain token exists only in this return value; the table cannot give it back later.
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

Sessions::User Sessions::resolve(const StoreRequest &request, const QString &tokenKey,
                                 UserId userIdSent) const
{
    const QJsonValue token = request.parameter(tokenKey);
    // A userId that is present but not an integer counts as neither absent nor given, so it is
    // refused even under MayBeLeftOut.
    const bool userIdAbsent = request.parameter(QStringLiteral("userId")).isUndefined();
    const std::optional<qint64> userId = request.integerParameter(QStringLiteral("userId"));
    if (token.isString() && !token.toString().isEmpty() &&
        (userId || (userIdAbsent && userIdSent == UserId::MayBeLeftOut))) {
        const QVariant owner =
            m_database.value(QStringLiteral("SELECT user_id FROM sessions WHERE token_digest = ?"),
                             {secrets::digest(token.toString())});
        // With userId 7 and a session owned by 7, the id 7 comes back. An owner of 8, or no row at
        // all, falls through to the refusal. With no userId sent under MayBeLeftOut, the owner
        // alone decides.
        if (owner.isValid() && (!userId || owner.toLongLong() == *userId)) return {owner.toLongLong(), {}};
    }
    return {std::nullopt, StoreReply::refusal(kExpiredStatus, QStringLiteral("登录已失效，请重新登录"))};
}
