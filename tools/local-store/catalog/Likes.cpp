/*
 * Keeps shoppers' product likes, per logged-in user or per device, and logged-in users' likes of
 * daily reports, in database tables. rowsOf chooses the table and key column for a liker, and all
 * product-like queries share it. adoptDeviceLikes moves a device's likes to a user. Lists come
 * newest first by liked_at, with rowid breaking ties.
 */
#include "catalog/Likes.h"

#include "catalog/Catalog.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

// How many of the catalog's first products seed likes for the demo user.
constexpr int kDemoProducts = 23;

// Where a liker's product likes are kept: the table and its key column (our names, never a caller's),
// and the key's value.
struct LikeRows {
    // The table and key are fixed names spliced into SQL with arg; only value is bound as a
    // parameter.
    QString table;
    QString key;
    QVariant value;
};

LikeRows rowsOf(const Likes::Liker &liker)
{
    // A liker with a userId always uses the user table, whatever its device.
    if (liker.userId) return {QStringLiteral("product_likes"), QStringLiteral("user_id"), *liker.userId};
    return {QStringLiteral("device_product_likes"), QStringLiteral("device"), liker.device};
}

}  // namespace

Likes::Likes(StateDatabase &database, const StoreClock &clock, const Catalog &catalog)
    : m_database(database), m_clock(clock), m_catalog(catalog)
{
}

void Likes::createTables()
{
    // Each primary key allows one like per liker and product (or report). The INSERT OR IGNORE
    // statements rely on this to make repeated likes do nothing.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS product_likes ("
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " product_id INTEGER NOT NULL,"
                       " liked_at INTEGER NOT NULL,"
                       " PRIMARY KEY (user_id, product_id))"));
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS device_product_likes ("
                       " device TEXT NOT NULL,"
                       " product_id INTEGER NOT NULL,"
                       " liked_at INTEGER NOT NULL,"
                       " PRIMARY KEY (device, product_id))"));
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS report_likes ("
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " daily_id TEXT NOT NULL,"
                       " type INTEGER NOT NULL,"
                       " title TEXT NOT NULL,"
                       " picture TEXT NOT NULL,"
                       " liked_at INTEGER NOT NULL,"
                       " PRIMARY KEY (user_id, daily_id))"));
}

// Likes the first min(23, product count) products in reverse. Since all the rows may get the same
// liked_at, the rowid tiebreak in likedProducts is what puts product 0, inserted last, first.
void Likes::seed(qint64 demoUserId)
{
    const auto &products = m_catalog.products();
    // The earliest liked first, so the catalog's first product is the newest like.
    for (int i = std::min<int>(kDemoProducts, int(products.size())) - 1; i >= 0; --i)
        likeProduct(Liker::user(demoUserId), products[size_t(i)].productId, true);
}

void Likes::likeProduct(const Liker &liker, qint64 productId, bool liked)
{
    const LikeRows rows = rowsOf(liker);
    if (liked) {
        // Liking again keeps the first liked_at, so a product does not move up the list. Unliking
        // a product that is not liked deletes nothing.
        m_database.execute(
            QStringLiteral("INSERT OR IGNORE INTO %1 (%2, product_id, liked_at) VALUES (?, ?, ?)")
                .arg(rows.table, rows.key),
            {rows.value, productId, m_clock.nowMs()});
    } else {
        m_database.execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND product_id = ?").arg(rows.table, rows.key),
            {rows.value, productId});
    }
}

bool Likes::likesProduct(const Liker &liker, qint64 productId) const
{
    const LikeRows rows = rowsOf(liker);
    // A missing row gives an invalid QVariant, so the result is false.
    return m_database
        .value(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND product_id = ?").arg(rows.table, rows.key),
               {rows.value, productId})
        .isValid();
}

int Likes::productLikes(qint64 productId) const
{
    // Counts likes from users and from devices together, in one query.
    return m_database
        .value(QStringLiteral("SELECT (SELECT COUNT(*) FROM product_likes WHERE product_id = ?) + "
                              "(SELECT COUNT(*) FROM device_product_likes WHERE product_id = ?)"),
               {productId, productId})
        .toInt();
}

void Likes::adoptDeviceLikes(const QString &device, qint64 userId)
{
    // An empty device id is ignored, so likes stored under an empty key are never taken.
    if (device.isEmpty()) return;
    // Copies before deleting. Where the user already likes a product, INSERT OR IGNORE keeps the
    // user's row and time and drops the device's copy.
    m_database.execute(
        QStringLiteral("INSERT OR IGNORE INTO product_likes (user_id, product_id, liked_at) "
                       "SELECT ?, product_id, liked_at FROM device_product_likes WHERE device = ?"),
        {userId, device});
    m_database.execute(QStringLiteral("DELETE FROM device_product_likes WHERE device = ?"), {device});
}

void Likes::likeReport(qint64 userId, const Report &report, bool liked)
{
    if (liked) {
        // The report's type, title and picture are stored with the like, so likedReports can list
        // them without looking the report up.
        m_database.execute(
            QStringLiteral("INSERT OR IGNORE INTO report_likes (user_id, daily_id, type, title, "
                           "picture, liked_at) VALUES (?, ?, ?, ?, ?, ?)"),
            {userId, report.dailyId, report.type, report.title, report.picture, m_clock.nowMs()});
    } else {
        m_database.execute(QStringLiteral("DELETE FROM report_likes WHERE user_id = ? AND daily_id = ?"),
                           {userId, report.dailyId});
    }
}

// Pages newest first: offset 20 with size 10 gives the 21st to 30th most recent likes.
std::vector<qint64> Likes::likedProducts(const Liker &liker, qint64 offset, qint64 size) const
{
    const LikeRows rows = rowsOf(liker);
    std::vector<qint64> ids;
    for (const StateDatabase::Row &row :
         m_database.query(QStringLiteral("SELECT product_id FROM %1 WHERE %2 = ? "
                                         "ORDER BY liked_at DESC, rowid DESC LIMIT ? OFFSET ?")
                              .arg(rows.table, rows.key),
                          {rows.value, size, offset})) {
        ids.push_back(row[0].toLongLong());
    }
    return ids;
}

// Uses the same paging and newest-first order as likedProducts, returning the report fields stored
// at like time.
std::vector<Likes::Report> Likes::likedReports(qint64 userId, qint64 offset, qint64 size) const
{
    std::vector<Report> reports;
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT daily_id, type, title, picture FROM report_likes WHERE user_id = ? "
                            "ORDER BY liked_at DESC, rowid DESC LIMIT ? OFFSET ?"),
             {userId, size, offset})) {
        reports.push_back({row[0].toString(), row[1].toInt(), row[2].toString(), row[3].toString()});
    }
    return reports;
}
