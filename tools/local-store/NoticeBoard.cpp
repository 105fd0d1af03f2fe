/*
 * Keeps each shopper's messages in the notices table and serves them, a page at a time and newest
 * first, through POST /listNotice. Other areas write a row with add(), stamped with the
 * StoreClock's time. welcome() seeds a fixed set of system messages once per user and records that
 * in notice_welcomes; hasUnread() and list() both call it first, so a user never seen before
 * already has messages. Listing a page marks exactly the rows it returns as read, and those are
 * what hasUnread() counts. createTables() must run before any of these.
 */
#include "NoticeBoard.h"

#include <QJsonArray>
#include <QJsonObject>

#include "MediaRoutes.h"
#include "PageRequest.h"
#include "RouteTable.h"
#include "Sessions.h"
#include "StateDatabase.h"
#include "StoreClock.h"

namespace {

// The spacing between the seeded welcome messages' timestamps.
constexpr qint64 kHourMs = 3600 * 1000;

// The welcome set: a new shopper has written no comment and bought nothing yet, so it holds only
// the store's own news, in words.
std::vector<NoticeBoard::Notice> welcomeSet()
{
    using N = NoticeBoard::Notice;
    return {
        N{NoticeBoard::System, QStringLiteral("欢迎来到如梵百货！每天十点闪购开抢。"), {}, {}, {}},
        N{NoticeBoard::System, QStringLiteral("春季焕新季：全场满299减50，首页横幅进入活动。"), {}, {}, {}},
        N{NoticeBoard::System, QStringLiteral("会员日：全场九五折，首页活动图进入。"), {}, {}, {}},
    };
}

}  // namespace

NoticeBoard::NoticeBoard(StateDatabase &database, const Sessions &sessions, const StoreClock &clock)
    : m_database(database), m_sessions(sessions), m_clock(clock)
{
}

// Both tables cascade on deleting the user, so a removed account loses its messages and its
// welcome mark; is_read starts at 0 on every new row.
void NoticeBoard::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS notices ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " type INTEGER NOT NULL,"
                       " content TEXT NOT NULL,"
                       " source_id TEXT NOT NULL,"
                       " sender_name TEXT NOT NULL,"
                       " sender_picture TEXT NOT NULL,"
                       " created_at INTEGER NOT NULL,"
                       " is_read INTEGER NOT NULL DEFAULT 0)"));
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS notice_welcomes ("
                       " user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE)"));
}

void NoticeBoard::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/listNotice"),
               [this](const StoreRequest &request) { return list(request); });
}

void NoticeBoard::add(qint64 userId, const Notice &notice)
{
    // created_at comes from the store's clock, not from the caller, so messages age with
    // /_store/clock/advance.
    m_database.execute(QStringLiteral("INSERT INTO notices (user_id, type, content, source_id, sender_name, "
                                      "sender_picture, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {userId, notice.type, notice.content, notice.sourceId, notice.senderName,
                        notice.senderPicture, m_clock.nowMs()});
}

void NoticeBoard::welcome(qint64 userId)
{
    // INSERT OR IGNORE leaves changes() at 0 when the user already has a mark, so the set is
    // seeded at most once per user, even after its messages were read.
    m_database.execute(QStringLiteral("INSERT OR IGNORE INTO notice_welcomes (user_id) VALUES (?)"),
                       {userId});
    if (m_database.changes() == 0) return;
    const std::vector<Notice> set = welcomeSet();
    const qint64 now = m_clock.nowMs();
    // With three messages and now = T, they get T−3h, T−2h and T−1h, all earlier than anything
    // add() stamps at T.
    for (size_t i = 0; i < set.size(); ++i) {
        const Notice &notice = set[i];
        // The oldest first, so the first of the set is the newest message.
        const qint64 at = now - qint64(set.size() - i) * kHourMs;
        m_database.execute(
            QStringLiteral("INSERT INTO notices (user_id, type, content, source_id, "
                           "sender_name, sender_picture, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {userId, notice.type, notice.content, notice.sourceId, notice.senderName, notice.senderPicture,
             at});
    }
}

bool NoticeBoard::hasUnread(qint64 userId)
{
    // Seeding first makes a user never seen before answer true, since the welcome rows start
    // unread.
    welcome(userId);
    return m_database
               .value(QStringLiteral("SELECT COUNT(*) FROM notices WHERE user_id = ? AND is_read = 0"),
                      {userId})
               .toLongLong() > 0;
}

StoreReply NoticeBoard::list(const StoreRequest &request)
{
    // A call without a valid session, or with a malformed page, returns its refusal before
    // anything is seeded or marked read.
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    StoreReply refusal;
    const std::optional<PageRequest> page = PageRequest::read(request, &refusal);
    if (!page) return refusal;
    // Seeded before the query so that a new user's first page already holds the set.
    welcome(*user.id);
    // Ties on created_at fall back to the higher id, so equal times still come in one fixed order
    // across pages.
    const auto rows = m_database.query(
        QStringLiteral("SELECT id, type, content, source_id, sender_name, sender_picture, created_at "
                       "FROM notices WHERE user_id = ? ORDER BY created_at DESC, id DESC LIMIT ? OFFSET ?"),
        {*user.id, page->size, page->offset});
    QJsonArray result;
    for (const StateDatabase::Row &row : rows) {
        const int type = row[1].toInt();
        const QString content = row[2].toString();
        const QString picture = row[5].toString();
        const QString id = row[0].toString();
        result.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("userID"), QString::number(*user.id)},
            {QStringLiteral("parentUserId"), QString::number(*user.id)},
            {QStringLiteral("soruceId"), row[3].toString()},
            {QStringLiteral("commentId"), type == CommentReply ? id : QString()},
            {QStringLiteral("content"), content},
            {QStringLiteral("profileImageUrl"),
             picture.isEmpty() ? QString() : MediaRoutes::pictureAddress(request.origin, picture)},
            {QStringLiteral("screenName"), row[4].toString()},
            {QStringLiteral("notince_sn"), id},
            {QStringLiteral("noticeSn"), id},
            {QStringLiteral("createTime"), row[6].toLongLong()},
            {QStringLiteral("updateTime"), row[6].toLongLong()},
            {QStringLiteral("isDeleted"), 0},
            {QStringLiteral("type"), type},
        });
        // Only the rows on this page are marked read; messages on later pages stay unread until
        // those pages are asked for.
        m_database.execute(QStringLiteral("UPDATE notices SET is_read = 1 WHERE id = ?"), {row[0]});
    }
    return StoreReply::success({{QStringLiteral("result"), result}});
}
