/*
 * Keeps the store's users table and answers every account question from it. Lookups go through
 * one(), which reads the shared column list into an Account. login() checks a password against
 * checkedHashes(), whose extra hashes come from hashOfEachCost() and are cached after the first
 * read that succeeds. create() and outsideAccount() write new rows, and seed() writes the demo
 * profile only into an empty table; all of them need createTables() to have run first.
 * m_noAccountHash is made once in the constructor and stands in for every number that has no hash.
 */
#include "accounts/Accounts.h"

#include <QRegularExpression>

#include "media/MediaRoutes.h"
#include "media/PictureShop.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

constexpr int kAvatarCount = 6;
// one() reads these columns as row[0] to row[5] of an Account in this order, so a change here must
// be made there as well.
const QString kColumns = QStringLiteral("id, mobilephone, screen_name, picture, platform_id, device_id");

QString avatarName(int index) { return QStringLiteral("avatar-%1.png").arg(index); }

}  // namespace

Accounts::Accounts(StateDatabase &database, const StoreClock &clock, secrets::HashCost hashCost,
                   PictureShop &pictures)
    : m_database(database),
      m_clock(clock),
      m_hashCost(hashCost),
      m_noAccountHash(secrets::hashPassword(secrets::randomToken(), hashCost))
{
    // Registers the six pictures avatarPicture() can name, avatar-1.png to avatar-6.png, so that
    // any new account's picture can be served.
    for (int i = 1; i <= kAvatarCount; ++i)
        pictures.add(avatarName(i), QSize(160, 160), QStringLiteral("如梵"));
}

void Accounts::createTables()
{
    // outside_uid stays NULL for the store's own accounts, and SQLite lets NULLs repeat under
    // UNIQUE, so the (platform_id, outside_uid) rule binds only outside accounts; likewise
    // mobilephone is NULL for an outside account with no bound number.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS users ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " mobilephone TEXT UNIQUE,"
                       " password_hash TEXT,"
                       " screen_name TEXT NOT NULL,"
                       " picture TEXT NOT NULL,"
                       " platform_id TEXT NOT NULL DEFAULT '0',"
                       " outside_uid TEXT,"
                       " device_id TEXT NOT NULL DEFAULT '',"
                       " gender TEXT NOT NULL DEFAULT '',"
                       " birth_year TEXT NOT NULL DEFAULT '',"
                       " birth_month TEXT NOT NULL DEFAULT '',"
                       " birth_day TEXT NOT NULL DEFAULT '',"
                       " province TEXT NOT NULL DEFAULT '',"
                       " city TEXT NOT NULL DEFAULT '',"
                       " district TEXT NOT NULL DEFAULT '',"
                       " created_at INTEGER NOT NULL,"
                       " UNIQUE (platform_id, outside_uid))"));
}

void Accounts::seed()
{
    // Any row at all, demo or not, marks the state as not new, and nothing is seeded.
    if (m_database.value(QStringLiteral("SELECT COUNT(*) FROM users")).toLongLong() > 0) return;
    // create() gives nullopt when the hash or the insert fails, and then no profile is written.
    if (const auto id =
            create(QString::fromLatin1(kDemoPhone), QString::fromLatin1(kDemoPassword), QString())) {
        m_database.execute(QStringLiteral("UPDATE users SET screen_name = ?, gender = ?, birth_year = ?, "
                                          "birth_month = ?, birth_day = ? WHERE id = ?"),
                           {QStringLiteral("如梵小铺"), QStringLiteral("女"), QStringLiteral("1996"),
                            QStringLiteral("5"), QStringLiteral("20"), *id});
    }
}

std::optional<Accounts::Account> Accounts::one(const QString &where, const QVariantList &parameters) const
{
    const auto rows =
        m_database.query(QStringLiteral("SELECT %1 FROM users WHERE %2").arg(kColumns, where), parameters);
    // With no row the account is unknown; with several rows only the first is read.
    if (rows.empty()) return std::nullopt;
    const StateDatabase::Row &row = rows.front();
    return Account{row[0].toLongLong(), row[1].toString(), row[2].toString(),
                   row[3].toString(),   row[4].toString(), row[5].toString()};
}

std::optional<Accounts::Account> Accounts::byId(qint64 id) const
{
    return one(QStringLiteral("id = ?"), {id});
}

std::optional<Accounts::Account> Accounts::byPhone(const QString &mobilephone) const
{
    return one(QStringLiteral("mobilephone = ?"), {mobilephone});
}

std::optional<Accounts::Account> Accounts::login(const QString &mobilephone, const QString &password)
{
    // checkedHashes() always returns at least one hash, so front() is the number's own hash or
    // m_noAccountHash.
    const QStringList hashes = checkedHashes(mobilephone);
    const QString &hash = hashes.front();
    // A match against m_noAccountHash is refused even though it was checked like any other hash,
    // because that hash belongs to no account.
    if (!secrets::passwordMatches(password, hash, hashes.mid(1)) || hash == m_noAccountHash)
        return std::nullopt;
    std::optional<Account> account = byPhone(mobilephone);
    // The password is rehashed only after it has matched, so the new hash at the store's cost is
    // made from the right password and replaces the old cost's hash.
    if (account && secrets::madeAtAnotherCost(hash, m_hashCost)) setPassword(account->id, password);
    return account;
}

QStringList Accounts::checkedHashes(const QString &mobilephone)
{
    QString hash =
        m_database
            .value(QStringLiteral("SELECT password_hash FROM users WHERE mobilephone = ?"), {mobilephone})
            .toString();
    // An empty result covers both an unknown number and a number bound by an outside account
    // without a password.
    if (hash.isEmpty()) hash = m_noAccountHash;
    QStringList hashes{hash};
    const QHash<QString, QString> others = hashOfEachCost();
    for (auto other = others.cbegin(); other != others.cend(); ++other) {
        // Skips the cost the first hash already covers. Example: with the store at cost A and one
        // older account at cost B, a cost-B number gets [its hash, m_noAccountHash], and an
        // unknown number gets [m_noAccountHash, the cost-B hash], two checks either way.
        if (other.key() != secrets::costOf(hash)) hashes.append(other.value());
    }
    return hashes;
}

QHash<QString, QString> Accounts::hashOfEachCost()
{
    if (m_hashOfEachCost) return *m_hashOfEachCost;
    // Seeding the map with m_noAccountHash keeps it as the hash of the store's own cost, because
    // the loop fills only costs not yet present.
    QHash<QString, QString> hashes{{secrets::costOf(m_noAccountHash), m_noAccountHash}};
    for (const StateDatabase::Row &row :
         m_database.query(QStringLiteral("SELECT password_hash FROM users WHERE password_hash <> ''"))) {
        const QString hash = row.front().toString();
        if (!hashes.contains(secrets::costOf(hash))) hashes.insert(secrets::costOf(hash), hash);
    }
    // A state that could not be read is read again at the next check.
    if (!m_database.failed()) m_hashOfEachCost = hashes;
    return hashes;
}

std::optional<qint64> Accounts::create(const QString &mobilephone, const QString &password,
                                       const QString &deviceId)
{
    // The hash is made before the number is looked up, so a taken number still costs one hash.
    const QString hash = secrets::hashPassword(password, m_hashCost);
    if (hash.isEmpty() || byPhone(mobilephone)) return std::nullopt;
    // The picture starts empty because the avatar depends on the id, which exists only after the
    // insert. The screen name ends with the number's last four digits, so 13800138000 gets one
    // ending in 8000.
    const bool made = m_database.execute(
        QStringLiteral("INSERT INTO users (mobilephone, password_hash, screen_name, picture, device_id, "
                       "created_at) VALUES (?, ?, ?, '', ?, ?)"),
        {mobilephone, hash, QStringLiteral("如梵用户%1").arg(mobilephone.right(4)), deviceId,
         m_clock.nowMs()});
    if (!made) return std::nullopt;
    const qint64 id = m_database.lastInsertId();
    // Example: id 7 gives 7 % 6 + 1 = 2, so avatar-2.png. The id is returned whatever this update
    // gives.
    m_database.execute(QStringLiteral("UPDATE users SET picture = ? WHERE id = ?"), {avatarPicture(id), id});
    return id;
}

bool Accounts::setPassword(qint64 id, const QString &password)
{
    const QString hash = secrets::hashPassword(password, m_hashCost);
    return !hash.isEmpty() &&
           m_database.execute(QStringLiteral("UPDATE users SET password_hash = ? WHERE id = ?"), {hash, id});
}

bool Accounts::bindPhone(qint64 id, const QString &mobilephone)
{
    const std::optional<Account> holder = byPhone(mobilephone);
    // A number this account already holds counts as bound and writes nothing; a number held by any
    // other account is refused.
    if (holder) return holder->id == id;
    return m_database.execute(QStringLiteral("UPDATE users SET mobilephone = ? WHERE id = ?"),
                              {mobilephone, id});
}

std::optional<Accounts::Account> Accounts::outsideAccount(const QString &platformId, const QString &uid,
                                                          const QString &screenName, const QString &picture,
                                                          const QString &deviceId)
{
    const QString where = QStringLiteral("platform_id = ? AND outside_uid = ?");
    // An account already made for this platform and uid is returned unchanged, without the new
    // name, picture or device.
    if (auto known = one(where, {platformId, uid})) return known;
    m_database.execute(QStringLiteral("INSERT INTO users (screen_name, picture, platform_id, outside_uid, "
                                      "device_id, created_at) VALUES (?, ?, ?, ?, ?, ?)"),
                       {screenName, picture, platformId, uid, deviceId, m_clock.nowMs()});
    // The row is read back rather than built here. When the insert failed, this gives nullopt
    // unless a row for the pair exists.
    return one(where, {platformId, uid});
}

QJsonObject Accounts::userRecord(const Account &account, const QString &origin)
{
    const QString picture =
        account.picture.isEmpty() ? QString() : MediaRoutes::pictureAddress(origin, account.picture);
    // The number goes out under both the mobilephone and the telephone key.
    return {{QStringLiteral("userId"), account.id},
            {QStringLiteral("userName"), account.screenName},
            {QStringLiteral("mobilephone"), account.mobilephone},
            {QStringLiteral("telephone"), account.mobilephone},
            {QStringLiteral("platformId"), account.platformId},
            {QStringLiteral("deviceId"), account.deviceId},
            {QStringLiteral("profileImageUrl"), picture}};
}

QString Accounts::passwordProblem(const QString &password)
{
    // Lengths count QString's UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts as two.
    if (password.size() < kMinPasswordLength) return QStringLiteral("密码不能小于六位数");
    if (password.size() > kMaxPasswordLength)
        return QStringLiteral("密码不能超过%1位").arg(kMaxPasswordLength);
    return QString();
}

// qAbs keeps the remainder non-negative, so the index is always 1 to 6; seed -13 gives 13 % 6 + 1
// = 2, avatar-2.png.
QString Accounts::avatarPicture(qint64 seed) { return avatarName(int(qAbs(seed) % kAvatarCount) + 1); }

bool Accounts::isMobileNumber(const QString &text)
{
    // anchoredPattern makes the whole text match, so 13800138000 passes and the same number with a
    // leading + or inner spaces does not.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("1+[34578]+\\d{9}")));
    return pattern.match(text).hasMatch();
}
