/*
 * Plays the outside platforms for the store. authorize() keeps one outside_accounts row per
 * platform and account key, found by a digest of the key. It then issues a random access token
 * whose digest goes into outside_tokens with the platform id, uid and issue time. holder() later
 * accepts a token only for that platform and uid within kTokenLifetimeSeconds, and useUp() deletes
 * it, so each token logs in at most once. createTables() must run before either table is used.
 */
#include "accounts/OutsideLoginProvider.h"

#include <QHash>

#include "accounts/Accounts.h"
#include "state/Secrets.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

// One entry per platform name the client sends; hasOpenId decides whether a new account there gets
// an open id.
struct Platform {
    QString id;        // the store's platformId
    QString nickname;  // how the provider names its users
    bool hasOpenId;
};

const QHash<QString, Platform> &platforms()
{
    static const QHash<QString, Platform> known{
        {QStringLiteral("sina"), {QStringLiteral("3"), QStringLiteral("微博用户"), false}},
        {QStringLiteral("wxsession"), {QStringLiteral("1"), QStringLiteral("微信好友"), true}},
        {QStringLiteral("qq"), {QStringLiteral("2"), QStringLiteral("QQ用户"), true}},
    };
    return known;
}

}  // namespace

OutsideLoginProvider::OutsideLoginProvider(StateDatabase &database, const StoreClock &clock)
    : m_database(database), m_clock(clock)
{
}

void OutsideLoginProvider::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS outside_accounts ("
                       " platform_id TEXT NOT NULL,"
                       " account_digest TEXT NOT NULL,"
                       " uid TEXT NOT NULL UNIQUE,"
                       " user_name TEXT NOT NULL,"
                       " picture TEXT NOT NULL,"
                       " open_id TEXT NOT NULL,"
                       " PRIMARY KEY (platform_id, account_digest))"));
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS outside_tokens ("
                       " token_digest TEXT PRIMARY KEY,"
                       " platform_id TEXT NOT NULL,"
                       " uid TEXT NOT NULL,"
                       " issued_at INTEGER NOT NULL)"));
}

bool OutsideLoginProvider::knows(const QString &platform, const QString &account)
{
    // An empty key is refused here, so authorize() never makes an account for it.
    return platforms().contains(platform) && !account.isEmpty();
}

OutsideLoginProvider::Authorization OutsideLoginProvider::authorize(const QString &platform,
                                                                    const QString &account)
{
    // Precondition: knows() was true for this platform, because the entry is read without a check.
    const auto known = platforms().constFind(platform);
    // Only the key's digest is stored. The same key on another platform is a separate account.
    const QVariantList key{known->id, secrets::digest(account)};
    const QString select = QStringLiteral(
        "SELECT uid, user_name, picture, open_id FROM outside_accounts WHERE platform_id = ? AND "
        "account_digest = ?");
    // The first authorisation of a key makes its account. It gets a 20-character uid and the
    // platform's nickname, an underscore and six random digits. It also gets an avatar picked by
    // the uid's first character code, and a 28-character open id only where the platform has one.
    if (m_database.query(select, key).empty()) {
        const QString uid = secrets::randomToken().left(20);
        m_database.execute(
            QStringLiteral(
                "INSERT INTO outside_accounts (platform_id, account_digest, uid, user_name, picture, "
                "open_id) VALUES (?, ?, ?, ?, ?, ?)"),
            key + QVariantList{uid, known->nickname + QStringLiteral("_") + secrets::randomDigits(6),
                               Accounts::avatarPicture(uid.at(0).unicode()),
                               known->hasOpenId ? secrets::randomToken().left(28) : QString()});
    }
    // Read again after any insert, so a new account and a known one both come from the same stored
    // row.
    const StateDatabase::Row row = m_database.query(select, key).front();
    const qint64 now = m_clock.nowMs();
    // Example: with now at 1,000,000 ms and a lifetime of 600 s, the cutoff is 400,000, so a token
    // issued at 399,999 is deleted and one issued at 400,000 stays.
    m_database.execute(QStringLiteral("DELETE FROM outside_tokens WHERE issued_at < ?"),
                       {now - kTokenLifetimeSeconds * 1000});
    const QString accessToken = secrets::randomToken();
    // Only the digest is stored; the plain token exists only in the returned Authorization.
    m_database.execute(
        QStringLiteral(
            "INSERT INTO outside_tokens (token_digest, platform_id, uid, issued_at) VALUES (?, ?, ?, ?)"),
        {secrets::digest(accessToken), known->id, row[0], now});
    return Authorization{
        {row[0].toString(), row[1].toString(), row[2].toString()}, row[3].toString(), accessToken};
}

std::optional<OutsideLoginProvider::Account> OutsideLoginProvider::holder(const QString &platformId,
                                                                          const QString &uid,
                                                                          const QString &accessToken) const
{
    // An empty token is refused before any query.
    if (accessToken.isEmpty()) return std::nullopt;
    // The join and its conditions require that the token was issued for this very platform and
    // uid, no earlier than the same cutoff authorize() prunes by.
    const auto rows = m_database.query(
        QStringLiteral("SELECT a.uid, a.user_name, a.picture FROM outside_tokens t JOIN outside_accounts a"
                       " ON a.platform_id = t.platform_id AND a.uid = t.uid"
                       " WHERE t.token_digest = ? AND t.platform_id = ? AND t.uid = ? AND t.issued_at >= ?"),
        {secrets::digest(accessToken), platformId, uid, m_clock.nowMs() - kTokenLifetimeSeconds * 1000});
    if (rows.empty()) return std::nullopt;
    return Account{rows.front()[0].toString(), rows.front()[1].toString(), rows.front()[2].toString()};
}

void OutsideLoginProvider::useUp(const QString &accessToken)
{
    // Deleting by digest ends the token whether or not it was still live; an unknown token deletes
    // nothing.
    m_database.execute(QStringLiteral("DELETE FROM outside_tokens WHERE token_digest = ?"),
                       {secrets::digest(accessToken)});
}
