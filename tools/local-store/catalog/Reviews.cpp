/*
 * Keeps shoppers' reviews in two state tables and reads them back for orders and product pages.
 * createTables must run before any other call. add writes the review row first, then its photos
 * under the id that insert produced. page joins each review to its user for a name and picture,
 * and turns stored uploads into addresses under the given origin.
 */
#include "catalog/Reviews.h"

#include <QJsonObject>

#include "media/MediaRoutes.h"
#include "media/Uploads.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

Reviews::Reviews(StateDatabase &database, const StoreClock &clock) : m_database(database), m_clock(clock) {}

void Reviews::createTables()
{
    // UNIQUE on line_id allows one review per order line; a second add for the same line violates
    // that constraint, which is why callers can check exists first.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS reviews ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " order_id INTEGER NOT NULL,"
                       " line_id INTEGER NOT NULL UNIQUE,"
                       " product_id INTEGER NOT NULL,"
                       " content TEXT NOT NULL,"
                       " level INTEGER NOT NULL,"
                       " created_at INTEGER NOT NULL)"));
    // Covers the filter on product_id and the ordering by created_at that count and page use.
    m_database.execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS reviews_by_product ON reviews (product_id, created_at)"));
    // The (review_id, position) key keeps a review's photos in order, with one upload per
    // position.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS review_photos ("
                       " review_id INTEGER NOT NULL REFERENCES reviews(id) ON DELETE CASCADE,"
                       " position INTEGER NOT NULL,"
                       " upload TEXT NOT NULL,"
                       " PRIMARY KEY (review_id, position))"));
}

bool Reviews::exists(qint64 lineId) const
{
    return m_database.value(QStringLiteral("SELECT 1 FROM reviews WHERE line_id = ?"), {lineId}).isValid();
}

void Reviews::add(qint64 userId, qint64 orderId, qint64 lineId, qint64 productId, const QString &content,
                  int level, const QStringList &photos)
{
    // created_at is the store clock's time in milliseconds, the value page sorts by and returns as
    // createTime.
    m_database.execute(QStringLiteral("INSERT INTO reviews (user_id, order_id, line_id, product_id, content, "
                                      "level, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {userId, orderId, lineId, productId, content, level, m_clock.nowMs()});
    // Must be read right after the review insert, before the photo inserts that follow.
    const qint64 reviewId = m_database.lastInsertId();
    // A photo's position is its index in the list, so page returns photos in the order given; an
    // empty list stores no photo rows.
    for (qsizetype i = 0; i < photos.size(); ++i)
        m_database.execute(
            QStringLiteral("INSERT INTO review_photos (review_id, position, upload) VALUES (?, ?, ?)"),
            {reviewId, i, photos[i]});
}

QHash<qint64, int> Reviews::levels(qint64 orderId) const
{
    // Order lines without a review are absent from the hash rather than present with 0.
    QHash<qint64, int> levels;
    for (const StateDatabase::Row &row :
         m_database.query(QStringLiteral("SELECT line_id, level FROM reviews WHERE order_id = ?"), {orderId}))
        levels.insert(row[0].toLongLong(), row[1].toInt());
    return levels;
}

qint64 Reviews::count(qint64 productId) const
{
    // Counts every stored review of the product. page's inner join drops reviews whose user row is
    // missing, so a page can come up shorter than this count implies.
    return m_database.value(QStringLiteral("SELECT COUNT(*) FROM reviews WHERE product_id = ?"), {productId})
        .toLongLong();
}

QJsonArray Reviews::page(qint64 productId, qint64 first, qint64 count, const QString &origin) const
{
    QJsonArray list;
    // The id is a tie-breaker, so reviews made in the same millisecond keep a fixed order across
    // pages; LIMIT count OFFSET first selects the range.
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral(
                 "SELECT r.id, r.content, r.level, r.created_at, r.user_id, u.screen_name, u.picture "
                 "FROM reviews r JOIN users u ON u.id = r.user_id WHERE r.product_id = ? "
                 "ORDER BY r.created_at DESC, r.id DESC LIMIT ? OFFSET ?"),
             {productId, count, first})) {
        QJsonArray photos;
        // Photos are read with one query per review, ordered by position.
        for (const StateDatabase::Row &photo : m_database.query(
                 QStringLiteral("SELECT upload FROM review_photos WHERE review_id = ? ORDER BY position"),
                 {row[0]}))
            photos.append(Uploads::address(origin, photo[0].toString()));
        list.append(QJsonObject{
            {QStringLiteral("content"), row[1].toString()},
            {QStringLiteral("level"), row[2].toInt()},
            {QStringLiteral("createTime"), row[3].toLongLong()},
            {QStringLiteral("userId"), row[4].toLongLong()},
            {QStringLiteral("userName"), row[5].toString()},
            {QStringLiteral("profileImageUrl"), MediaRoutes::pictureAddress(origin, row[6].toString())},
            {QStringLiteral("imageUrlArray"), photos}});
    }
    return list;
}
