#include "person-centre/Likes.h"

#include <QJsonArray>
#include <QJsonObject>

#include "accounts/Sessions.h"
#include "catalog/Catalog.h"
#include "media/MediaRoutes.h"
#include "server/PageRequest.h"
#include "server/RouteTable.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

constexpr int kDemoProducts = 23;

// A list call: its user (the session's; none for a shopper who is not logged in) and its page.
struct ListCall {
    std::optional<qint64> userId;
    PageRequest page;
};

// The list call of `request`, or the refusal.
std::optional<ListCall> listCall(const Sessions &sessions, const StoreRequest &request, StoreReply *refusal)
{
    ListCall call;
    if (!request.text(QStringLiteral("token")).isEmpty() ||
        request.integerParameter(QStringLiteral("userId")) != 0) {
        const Sessions::User user = sessions.resolve(request);
        if (!user) {
            *refusal = user.refusal;
            return std::nullopt;
        }
        call.userId = user.id;
    }
    const std::optional<PageRequest> page = PageRequest::read(request, refusal);
    if (!page) return std::nullopt;
    call.page = *page;
    return call;
}

}  // namespace

Likes::Likes(StateDatabase &database, const Sessions &sessions, const StoreClock &clock,
             const Catalog &catalog)
    : m_database(database), m_sessions(sessions), m_clock(clock), m_catalog(catalog)
{
}

void Likes::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS product_likes ("
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " product_id INTEGER NOT NULL,"
                       " liked_at INTEGER NOT NULL,"
                       " PRIMARY KEY (user_id, product_id))"));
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
    const auto &products = m_catalog.products();
    // The earliest liked first, so the catalog's first product is the newest like.
    for (int i = std::min<int>(kDemoProducts, int(products.size())) - 1; i >= 0; --i)
        likeProduct(demoUserId, products[size_t(i)].productId, true);
}

void Likes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/praiseProducts/v3"),
               [this](const StoreRequest &request) { return products(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/praiseNews"),
               [this](const StoreRequest &request) { return reports(request); });
}

void Likes::likeProduct(qint64 userId, qint64 productId, bool liked)
{
    if (liked) {
        m_database.execute(
            QStringLiteral("INSERT OR IGNORE INTO product_likes (user_id, product_id, liked_at) "
                           "VALUES (?, ?, ?)"),
            {userId, productId, m_clock.nowMs()});
    } else {
        m_database.execute(QStringLiteral("DELETE FROM product_likes WHERE user_id = ? AND product_id = ?"),
                           {userId, productId});
    }
}

bool Likes::likesProduct(qint64 userId, qint64 productId) const
{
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
        m_database.execute(QStringLiteral("DELETE FROM report_likes WHERE user_id = ? AND daily_id = ?"),
                           {userId, report.dailyId});
    }
}

StoreReply Likes::products(const StoreRequest &request) const
{
    StoreReply refusal;
    const std::optional<ListCall> call = listCall(m_sessions, request, &refusal);
    if (!call) return refusal;
    QJsonArray result;
    if (!call->userId) return StoreReply::success({{QStringLiteral("result"), result}});
    // Liked products the catalog no longer has are left out of the page.
    for (const StateDatabase::Row &row :
         m_database.query(QStringLiteral("SELECT product_id FROM product_likes WHERE user_id = ? "
                                         "ORDER BY liked_at DESC, rowid DESC LIMIT ? OFFSET ?"),
                          {*call->userId, call->page.size, call->page.offset})) {
        if (const Catalog::Product *product = m_catalog.product(row[0].toLongLong())) {
            QJsonObject item = Catalog::listItem(*product, request.origin);
            item.insert(QStringLiteral("isPraise"), 1);
            item.insert(QStringLiteral("isFlash"), 0);
            result.append(item);
        }
    }
    return StoreReply::success({{QStringLiteral("result"), result}});
}

StoreReply Likes::reports(const StoreRequest &request) const
{
    StoreReply refusal;
    const std::optional<ListCall> call = listCall(m_sessions, request, &refusal);
    if (!call) return refusal;
    QJsonArray result;
    if (!call->userId) return StoreReply::success({{QStringLiteral("result"), result}});
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT daily_id, type, title, picture FROM report_likes WHERE user_id = ? "
                            "ORDER BY liked_at DESC, rowid DESC LIMIT ? OFFSET ?"),
             {*call->userId, call->page.size, call->page.offset})) {
        result.append(QJsonObject{
            {QStringLiteral("dailyId"), row[0].toString()},
            {QStringLiteral("type"), row[1].toInt()},
            {QStringLiteral("title"), row[2].toString()},
            {QStringLiteral("bgImg"), MediaRoutes::pictureAddress(request.origin, row[3].toString())}});
    }
    return StoreReply::success({{QStringLiteral("result"), result}});
}
