/*
 * Keeps each user's messages in the notices table, and gives every user a one-time welcome set the
 * first time their board is looked at. welcome() records the user in notice_welcomes, and the
 * database's change count tells whether this is the first look. hasUnread() and read() both call
 * welcome() before they query, so a new user is never shown an empty board. add() stamps a message
 * with the clock's current time, and read() returns one page, newest first, marking each returned
 * message read. createTables() has to run before any other call.
 */
#include "person-centre/NoticeBoard.h"

#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

// The spacing between welcome messages, so that each gets its own distinct created_at.
constexpr qint64 kHourMs = 3600 * 1000;

// The welcome set: a new shopper has written no comment and bought nothing yet, so it holds only
// the store's own news, in words.
std::vector<NoticeBoard::Notice> welcomeSet()
{
    using N = NoticeBoard::Notice;
    // Each welcome message is a System notice with an empty source, sender and picture, so
    // NoticeRoutes sends no profile address and no commentId for it.
    return {
        N{NoticeBoard::System, QStringLiteral("欢迎来到如梵百货！每天十点闪购开抢。"), {}, {}, {}},
        N{NoticeBoard::System, QStringLiteral("春季焕新季：满减商品满100减20，首页横幅进入。"), {}, {}, {}},
        N{NoticeBoard::System, QStringLiteral("会员福利：购物车随账号保存，首页活动图进入。"), {}, {}, {}},
    };
}

}  // namespace

NoticeBoard::NoticeBoard(StateDatabase &database, const StoreClock &clock)
    : m_database(database), m_clock(clock)
{
}

// notice_welcomes has one row per user, keyed by user_id; that key is what limits the welcome to
// once. Rows in both tables go when their user is deleted.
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

// created_at comes from the clock, not from the Notice, and is_read takes its default of 0, so a
// newly added message makes hasUnread() true.
void NoticeBoard::add(qint64 userId, const Notice &notice)
{
    m_database.execute(QStringLiteral("INSERT INTO notices (user_id, type, content, source_id, sender_name, "
                                      "sender_picture, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {userId, notice.type, notice.content, notice.sourceId, notice.senderName,
                        notice.senderPicture, m_clock.nowMs()});
}

void NoticeBoard::welcome(qint64 userId)
{
    m_database.execute(QStringLiteral("INSERT OR IGNORE INTO notice_welcomes (user_id) VALUES (?)"),
                       {userId});
    // Zero changes means the INSERT OR IGNORE found the user's row already there, so this user has
    // been welcomed before. The check must come straight after that insert.
    if (m_database.changes() == 0) return;
    const std::vector<Notice> set = welcomeSet();
    const qint64 now = m_clock.nowMs();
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

// The welcome runs first, so a user's very first check reports the three welcome messages as
// unread.
bool NoticeBoard::hasUnread(qint64 userId)
{
    welcome(userId);
    return m_database
               .value(QStringLiteral("SELECT COUNT(*) FROM notices WHERE user_id = ? AND is_read = 0"),
                      {userId})
               .toLongLong() > 0;
}

// id DESC breaks ties between messages posted in the same millisecond, which keeps pages stable.
// For example, offset 10 with size 10 gives the 11th to the 20th newest.
std::vector<NoticeBoard::Posted> NoticeBoard::read(qint64 userId, qint64 offset, qint64 size)
{
    welcome(userId);
    const auto rows = m_database.query(
        QStringLiteral("SELECT id, type, content, source_id, sender_name, sender_picture, created_at "
                       "FROM notices WHERE user_id = ? ORDER BY created_at DESC, id DESC LIMIT ? OFFSET ?"),
        {userId, size, offset});
    std::vector<Posted> page;
    for (const StateDatabase::Row &row : rows) {
        page.push_back(
            {row[0].toLongLong(),
             {row[1].toInt(), row[2].toString(), row[3].toString(), row[4].toString(), row[5].toString()},
             row[6].toLongLong()});
        // Only the rows actually returned are marked read, one update each, so messages on pages
        // never fetched stay unread.
        m_database.execute(QStringLiteral("UPDATE notices SET is_read = 1 WHERE id = ?"), {row[0]});
    }
    return page;
}
