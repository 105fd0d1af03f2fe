/*
 * Keeps product and report likes in two tables keyed by user and item, so each like is recorded
 * once. likeProduct and likeReport add or remove rows, and the list queries page through them
 * newest first by liked_at. Ties are broken by rowid, so likes made in the same millisecond list
 * the later insert first. seed fills the demo account from the catalog.
 */
#include "person-centre/Likes.h"

#include "catalog/Catalog.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

// Enough likes to need more than one page.
constexpr int kDemoProducts = 23;

}  // namespace

Likes::Likes(StateDatabase &database, const StoreClock &clock, const Catalog &catalog)
    : m_database(database), m_clock(clock), m_catalog(catalog)
{
}

void Likes::createTables()
{
    // The primary key allows one row per user and product. No reference ties product_id to the
    // catalog, so a like can outlive its product, and LikeRoutes skips such likes.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS product_likes ("
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " product_id INTEGER NOT NULL,"
                       " liked_at INTEGER NOT NULL,"
                       " PRIMARY KEY (user_id, product_id))"));
    // Report likes copy the type, title and picture, because the list shows these stored copies
    // and does not look the report up again.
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

void Likes::seed(qint64 demoUserId)
{
    // Example with 30 catalog products: i runs from 22 down to 0, liking products[22] first and
    // products[0] last. products[0] then has the highest rowid and a liked_at no earlier than the
    // rest, so it heads the list. With fewer than 23 products all are liked; with none the loop
    // does not run.
    const auto &products = m_catalog.products();
    // The earliest liked first, so the catalog's first product is the newest like.
    for (int i = std::min<int>(kDemoProducts, int(products.size())) - 1; i >= 0; --i)
        likeProduct(demoUserId, products[size_t(i)].productId, true);
}

void Likes::likeProduct(qint64 userId, qint64 productId, bool liked)
{
    if (liked) {
        // INSERT OR IGNORE leaves a repeated like's row untouched, with its original liked_at, so
        // liking again does not move the product to the top.
        m_database.execute(
            QStringLiteral("INSERT OR IGNORE INTO product_likes (user_id, product_id, liked_at) "
                           "VALUES (?, ?, ?)"),
            {userId, productId, m_clock.nowMs()});
    } else {
        // Withdrawing a like that is not there deletes nothing.
        m_database.execute(QStringLiteral("DELETE FROM product_likes WHERE user_id = ? AND product_id = ?"),
                           {userId, productId});
    }
}

bool Likes::likesProduct(qint64 userId, qint64 productId) const
{
    // value() is valid only when a row matched.
    return m_database
        .value(QStringLiteral("SELECT 1 FROM product_likes WHERE user_id = ? AND product_id = ?"),
               {userId, productId})
        .isValid();
}

int Likes::productLikes(qint64 productId) const
{
    return m_database
        .value(QStringLiteral("SELECT COUNT(*) FROM product_likes WHERE product_id = ?"), {productId})
        .toInt();
}

void Likes::likeReport(qint64 userId, const Report &report, bool liked)
{
    if (liked) {
        m_database.execute(
            QStringLiteral("INSERT OR IGNORE INTO report_likes (user_id, daily_id, type, title, "
                           "picture, liked_at) VALUES (?, ?, ?, ?, ?, ?)"),
            {userId, report.dailyId, report.type, report.title, report.picture, m_clock.nowMs()});
    } else {
        // Only dailyId identifies the like to remove; the report's other fields are not used.
        m_database.execute(QStringLiteral("DELETE FROM report_likes WHERE user_id = ? AND daily_id = ?"),
                           {userId, report.dailyId});
    }
}

std::vector<qint64> Likes::likedProducts(qint64 userId, qint64 offset, qint64 size) const
{
    std::vector<qint64> ids;
    // Parameters bind in the order userId, size, offset to match WHERE, LIMIT and OFFSET. For
    // example, offset 20 and size 10 give the 21st to 30th newest likes.
    for (const StateDatabase::Row &row :
         m_database.query(QStringLiteral("SELECT product_id FROM product_likes WHERE user_id = ? "
                                         "ORDER BY liked_at DESC, rowid DESC LIMIT ? OFFSET ?"),
                          {userId, size, offset})) {
        ids.push_back(row[0].toLongLong());
    }
    return ids;
}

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
