/*
 * Serves the daily reports. Its routes give a paged list grouped by publication day, a report's
 * detail with its products and first comments, paged comments, praise and its cancelling, and
 * posting comments or answers; an HTML page per report is also served. Report content comes from
 * Reports, while praises and user comments live in report_praises and report_comments, which
 * createTables must create first. A praise is keyed by a praiser string, either "user:<id>" or
 * "device:<id>", so shoppers who are not logged in can praise, and adoptDevicePraises can later
 * move those praises onto an account. Shown counts add each report's own praiseCount to the stored
 * praises. Comment lists merge stored comments with the report's seeded ones, which are stamped
 * relative to now.
 */
#include "daily-reports/ReportRoutes.h"

#include <QDateTime>

#include <algorithm>

#include "accounts/Sessions.h"
#include "catalog/Likes.h"
#include "media/MediaRoutes.h"
#include "person-centre/NoticeBoard.h"
#include "server/PageRequest.h"
#include "server/RouteTable.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

constexpr qint64 firstPage = 1;

StoreReply unknownReport() { return StoreReply::refusal(1, QStringLiteral("日报不存在或已下线")); }

// How many reports, skipping today's, the demo user starts out having praised.
constexpr int kSeededPraises = 4;

// Who a praise is by: a user, or the device of a shopper who is not logged in.
QString userPraiser(qint64 userId) { return QStringLiteral("user:%1").arg(userId); }
QString devicePraiser(const QString &device) { return QStringLiteral("device:") + device; }

}  // namespace

ReportRoutes::ReportRoutes(const Reports &reports, StateDatabase &database, const Sessions &sessions,
                           const StoreClock &clock, RateLimits &limits, Likes &likes, NoticeBoard &notices)
    : m_reports(reports),
      m_database(database),
      m_sessions(sessions),
      m_clock(clock),
      m_limits(limits),
      m_likes(likes),
      m_notices(notices)
{
}

void ReportRoutes::seed(qint64 demoUserId)
{
    // seed walks reports in Reports' order, skips those with daysAgo 0, and praises up to
    // kSeededPraises of the rest as the demo user. It counts a report even when INSERT OR IGNORE
    // found the praise already there.
    int seeded = 0;
    for (const Reports::Report &report : m_reports.reports()) {
        if (report.daysAgo == 0) continue;
        setPraised(report, userPraiser(demoUserId), demoUserId, true);
        if (++seeded == kSeededPraises) break;
    }
}

void ReportRoutes::createTables()
{
    // The (daily_id, praiser) primary key allows one praise per praiser per report; setPraised
    // relies on it to detect a praise that changes nothing.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS report_praises ("
                       " daily_id INTEGER NOT NULL,"
                       " praiser TEXT NOT NULL,"
                       " praised_at INTEGER NOT NULL,"
                       " PRIMARY KEY (daily_id, praiser))"));
    // A user's comments go when the user goes. An answer stores its parent's author and text
    // rather than a row id, because seeded comments have no row.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS report_comments ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " daily_id INTEGER NOT NULL,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " content TEXT NOT NULL,"
                       " parent_user_id INTEGER NOT NULL,"
                       " parent_content TEXT NOT NULL,"
                       " created_at INTEGER NOT NULL)"));
}

void ReportRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/list/ios"),
               [this](const StoreRequest &request) { return list(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/detail"),
               [this](const StoreRequest &request) { return detail(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/Comment/list"),
               [this](const StoreRequest &request) { return commentPage(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/praise"),
               [this](const StoreRequest &request) { return praise(request, false); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/praise/cancel"),
               [this](const StoreRequest &request) { return praise(request, true); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/notice"),
               [this](const StoreRequest &request) { return notice(request); });
    // The web site's page of a report, which a share links to.
    routes.addFolder(QStringLiteral("GET"), QStringLiteral("/news/"), [this](const StoreRequest &request) {
        bool number = false;
        // mid(6) drops the six characters of "/news/". A rest that is not a whole number, such as
        // "12a", gets the 404 without a lookup.
        const qint64 dailyId = request.path.mid(6).toLongLong(&number);
        const Reports::Report *report = number ? m_reports.report(dailyId) : nullptr;
        return report ? StoreReply::content("text/html; charset=utf-8", Reports::page(*report))
                      : StoreReply::refusal(404, QStringLiteral("找不到日报：%1").arg(request.path), 404);
    });
}

// List ----------------------------------------------------------------------------------------------

std::vector<ReportRoutes::Day> ReportRoutes::days(qint64 nowMs) const
{
    // A new group starts whenever a report's local publication date differs from the previous
    // report's, so the groups follow the order Reports lists them in.
    std::vector<Day> days;
    QDate current;
    for (const Reports::Report &report : m_reports.reports()) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(Reports::publishedAt(report, nowMs)).date();
        if (days.empty() || day != current) days.emplace_back();
        current = day;
        days.back().push_back(&report);
    }
    return days;
}

StoreReply ReportRoutes::list(const StoreRequest &request) const
{
    StoreReply refusal;
    const std::optional<PageRequest> window = PageRequest::read(request, &refusal);
    if (!window) return refusal;
    // The window's offset becomes a 1-based page: offset 20 with size 10 is page 3.
    const qint64 page = window->offset / window->size + 1;
    const qint64 size = window->size;
    const qint64 nowMs = m_clock.nowMs();
    const QString who = asker(request);
    const std::vector<Day> allDays = days(nowMs);
    const auto [first, last] = daysOfPage(allDays, page, size);
    QJsonArray groups;
    // A page past the end answers an empty result. Page 1 goes on even when the range is empty, so
    // it still shows the first day.
    if (first == last && page != firstPage) return StoreReply::success({{QStringLiteral("result"), groups}});
    const auto group = [&](const Day &day) {
        QJsonArray items;
        for (const Reports::Report *report : day) items.append(listItem(*report, request.origin, nowMs, who));
        return items;
    };
    // The first day's group heads every page; daysOfPage only splits the days after it.
    groups.append(group(allDays.front()));
    for (size_t i = first; i < last; ++i) groups.append(group(allDays[i]));
    return StoreReply::success({{QStringLiteral("result"), groups}});
}

std::pair<size_t, size_t> ReportRoutes::daysOfPage(const std::vector<Day> &days, qint64 page, qint64 size)
{
    // Pages are walked from day index 1, and each page takes whole days: at least one, then more
    // while its report total stays within size. Example: days 1 to 3 hold 3, 2 and 4 reports, and
    // size is 5. Page 1 is [1,3) with 5 reports and page 2 is [3,4). For page 3, first == last, so
    // the walk stops with an empty range.
    size_t first = 1;
    size_t last = 1;
    for (qint64 counted = 1; counted <= page; ++counted) {
        first = last;
        qint64 taken = 0;
        while (last < days.size() && (taken == 0 || taken + qint64(days[last].size()) <= size))
            taken += qint64(days[last++].size());
        if (first == last) break;  // past the last page
    }
    return {first, last};
}

QJsonObject ReportRoutes::listItem(const Reports::Report &report, const QString &origin, qint64 nowMs,
                                   const QString &asker) const
{
    return {{QStringLiteral("dailyId"), report.dailyId},
            {QStringLiteral("bgImg"), MediaRoutes::pictureAddress(origin, Reports::pictureFile(report))},
            {QStringLiteral("title"), report.title},
            {QStringLiteral("upTime"), Reports::publishedAt(report, nowMs)},
            {QStringLiteral("type"), report.productReport ? 1 : 0},
            {QStringLiteral("isPraise"), hasPraised(report, asker) ? 1 : 0},
            {QStringLiteral("praiseCount"), praiseCount(report)}};
}

int ReportRoutes::praiseCount(const Reports::Report &report) const
{
    // The report's own praiseCount is a base that stored praises add to, so one new praise raises
    // the shown count by one.
    return report.praiseCount +
           m_database
               .value(QStringLiteral("SELECT COUNT(*) FROM report_praises WHERE daily_id = ?"),
                      {report.dailyId})
               .toInt();
}

bool ReportRoutes::hasPraised(const Reports::Report &report, const QString &asker) const
{
    // An empty asker is never marked as having praised; such an asker comes from an unresolved
    // session, a named user or no device.
    return !asker.isEmpty() &&
           m_database
               .value(QStringLiteral("SELECT 1 FROM report_praises WHERE daily_id = ? AND praiser = ?"),
                      {report.dailyId, asker})
               .isValid();
}

// Detail --------------------------------------------------------------------------------------------

const Reports::Report *ReportRoutes::named(const StoreRequest &request) const
{
    const std::optional<qint64> dailyId = request.integerParameter(QStringLiteral("dailyId"));
    return dailyId ? m_reports.report(*dailyId) : nullptr;
}

StoreReply ReportRoutes::detail(const StoreRequest &request) const
{
    const Reports::Report *report = named(request);
    if (!report) return unknownReport();
    const qint64 nowMs = m_clock.nowMs();
    return StoreReply::success(
        {{QStringLiteral("result"), QJsonArray{head(*report, request.origin, nowMs, asker(request))}},
         {QStringLiteral("productList"), productList(*report, request.origin)},
         {QStringLiteral("newCommentList"),
          commentItems(comments(*report, nowMs), 0, detailComments, request.origin)}});
}

QJsonObject ReportRoutes::head(const Reports::Report &report, const QString &origin, qint64 nowMs,
                               const QString &asker) const
{
    // The head reuses the list item for id, picture, title and praise fields, then drops the two
    // keys that only the list uses.
    QJsonObject head = listItem(report, origin, nowMs, asker);
    head.remove(QStringLiteral("upTime"));
    head.remove(QStringLiteral("type"));
    head.insert(QStringLiteral("profileImageUrl"), QString());
    head.insert(QStringLiteral("adminName"), report.adminName);
    head.insert(QStringLiteral("description"), report.description);
    // Product reports get no page address; their body travels in content2 and the product list.
    head.insert(QStringLiteral("content"), report.productReport
                                               ? QString()
                                               : MediaRoutes::pageAddress(origin, Reports::pageName(report)));
    head.insert(QStringLiteral("content2"), report.content2);
    head.insert(QStringLiteral("createTime"), Reports::publishedAt(report, nowMs));
    return head;
}

QJsonArray ReportRoutes::productList(const Reports::Report &report, const QString &origin)
{
    QJsonArray list;
    for (const Reports::Product &product : report.products) {
        QJsonObject item = Catalog::listItem(product.product, origin);
        // Only product reports add recommend (when it is not empty), postPrice and buyMax to the
        // catalog's list item.
        if (report.productReport) {
            if (!product.recommend.isEmpty()) item.insert(QStringLiteral("recommend"), product.recommend);
            item.insert(QStringLiteral("postPrice"), product.postPrice);
            item.insert(QStringLiteral("buyMax"), product.buyMax);
        }
        list.append(item);
    }
    return list;
}

// Comments ------------------------------------------------------------------------------------------

std::vector<ReportRoutes::Comment> ReportRoutes::comments(const Reports::Report &report, qint64 nowMs) const
{
    // The comments of the data file came in evenly between the report's publication and now.
    const qint64 published = Reports::publishedAt(report, nowMs);
    // Written comments come first, newest first from the query, and seeded ones follow, each older
    // as i grows. Example: published at 0, now 4000 and three seeded comments give times 3000,
    // 2000 and 1000.
    const qint64 count = qint64(report.comments.size());
    std::vector<Comment> comments = writtenComments(report);
    for (qint64 i = 0; i < count; ++i) {
        const Reports::Comment &seed = report.comments[size_t(i)];
        // A seeded comment whose author Reports does not know gets an empty name.
        const Reports::Commenter *author = m_reports.commenter(seed.userId);
        comments.push_back({seed.userId, author ? author->userName : QString(),
                            Reports::avatarFile(seed.userId), seed.content,
                            nowMs - (nowMs - published) * (i + 1) / (count + 1)});
    }
    return comments;
}

std::optional<ReportRoutes::Comment> ReportRoutes::commentOf(const Reports::Report &report, qint64 userId,
                                                             const QString &content) const
{
    // The match is by author and exact text, over the same merged list the client sees, seeded
    // comments included.
    for (Comment &comment : comments(report, m_clock.nowMs())) {
        if (comment.userId == userId && comment.content == content) return std::move(comment);
    }
    return std::nullopt;
}

QJsonArray ReportRoutes::commentItems(const std::vector<Comment> &comments, qint64 from, qint64 count,
                                      const QString &origin)
{
    QJsonArray items;
    // The window is clamped to the list's end, so an offset past it gives an empty array.
    for (qint64 i = from; i < std::min(qint64(comments.size()), from + count); ++i) {
        const Comment &comment = comments[size_t(i)];
        items.append(QJsonObject{
            {QStringLiteral("userId"), comment.userId},
            {QStringLiteral("userName"), comment.userName},
            {QStringLiteral("profileImageUrl"),
             comment.picture.isEmpty() ? QString() : MediaRoutes::pictureAddress(origin, comment.picture)},
            {QStringLiteral("content"), comment.content},
            {QStringLiteral("createTime"), comment.createdAt}});
    }
    return items;
}

StoreReply ReportRoutes::commentPage(const StoreRequest &request) const
{
    const Reports::Report *report = named(request);
    if (!report) return unknownReport();
    StoreReply refusal;
    const std::optional<PageRequest> window = PageRequest::read(request, &refusal);
    if (!window) return refusal;
    const std::vector<Comment> all = comments(*report, m_clock.nowMs());
    // totalCount counts the whole merged list, not just this page.
    return StoreReply::success(
        {{QStringLiteral("result"), commentItems(all, window->offset, window->size, request.origin)},
         {QStringLiteral("totalCount"), qint64(all.size())}});
}

std::vector<ReportRoutes::Comment> ReportRoutes::writtenComments(const Reports::Report &report) const
{
    std::vector<Comment> comments;
    // The join supplies the author's current screen name and picture. Ordering by id as well
    // breaks ties between comments written in the same millisecond.
    const auto rows =
        m_database.query(QStringLiteral("SELECT c.user_id, u.screen_name, u.picture, c.content, c.created_at"
                                        " FROM report_comments c JOIN users u ON u.id = c.user_id"
                                        " WHERE c.daily_id = ? ORDER BY c.created_at DESC, c.id DESC"),
                         {report.dailyId});
    for (const StateDatabase::Row &row : rows) {
        comments.push_back({row[0].toLongLong(), row[1].toString(), row[2].toString(), row[3].toString(),
                            row[4].toLongLong()});
    }
    return comments;
}

// Praise --------------------------------------------------------------------------------------------

QString ReportRoutes::asker(const StoreRequest &request) const
{
    // What a user praised is told to their own session alone, never to whoever names them. The list
    // answers everyone, so a session that does not answer marks nothing rather than refusing the list.
    if (!request.text(QStringLiteral("token")).isEmpty()) {
        const Sessions::User user = m_sessions.resolve(request);
        // A token that does not resolve gives no asker rather than a refusal.
        return user ? userPraiser(*user.id) : QString();
    }
    const std::optional<qint64> userId = request.integerParameter(QStringLiteral("userId"));
    // A nonzero userId without a token marks nothing, since naming a user must not reveal their
    // praises.
    if (userId && *userId != 0) return QString();
    const QString device = request.parameter(QStringLiteral("tokenContent")).toString();
    return device.isEmpty() ? QString() : devicePraiser(device);
}

ReportRoutes::Praiser ReportRoutes::praiser(const StoreRequest &request) const
{
    StoreReply refusal;
    // Unlike asker, praising needs an identity, and Liker::of's refusal is passed back when there
    // is none.
    const std::optional<Likes::Liker> liker = Likes::Liker::of(request, m_sessions, &refusal);
    if (!liker) return {QString(), refusal, std::nullopt};
    if (liker->userId) return {userPraiser(*liker->userId), {}, liker->userId};
    return {devicePraiser(liker->device), {}, std::nullopt};
}

bool ReportRoutes::setPraised(const Reports::Report &report, const QString &praiser,
                              std::optional<qint64> userId, bool praised)
{
    if (praised) {
        m_database.execute(
            QStringLiteral("INSERT OR IGNORE INTO report_praises (daily_id, praiser, praised_at)"
                           " VALUES (?, ?, ?)"),
            {report.dailyId, praiser, m_clock.nowMs()});
    } else {
        m_database.execute(QStringLiteral("DELETE FROM report_praises WHERE daily_id = ? AND praiser = ?"),
                           {report.dailyId, praiser});
    }
    // changes() counts the rows this statement touched. A duplicate insert or a delete of a
    // missing praise therefore returns false and leaves Likes untouched.
    if (m_database.changes() == 0) return false;
    // Only user praises are mirrored into Likes; a device praise has no account to list it under.
    if (userId) {
        m_likes.likeReport(*userId,
                           {QString::number(report.dailyId), report.productReport ? 1 : 0, report.title,
                            Reports::pictureFile(report)},
                           praised);
    }
    return true;
}

void ReportRoutes::adoptDevicePraises(const QString &device, qint64 userId)
{
    // Without a device, no device praiser exists to adopt from.
    if (device.isEmpty()) return;
    const QString fromDevice = devicePraiser(device);
    const auto praised = m_database.query(
        QStringLiteral("SELECT daily_id FROM report_praises WHERE praiser = ?"), {fromDevice});
    for (const auto &row : praised) {
        const Reports::Report *report = m_reports.report(row[0].toLongLong());
        if (!report) continue;
        // The device praise is deleted with no userId, so Likes is not touched for it.
        setPraised(*report, fromDevice, std::nullopt, false);
        // A report the user praised already keeps that one praise.
        setPraised(*report, userPraiser(userId), userId, true);
    }
}

StoreReply ReportRoutes::praise(const StoreRequest &request, bool cancel)
{
    const Reports::Report *report = named(request);
    if (!report) return unknownReport();
    const Praiser who = praiser(request);
    // An empty key means praiser found no identity and carries the refusal to send.
    if (who.key.isEmpty()) return who.refusal;
    // A praise that changes nothing is refused before it is paced: it writes nothing.
    if (hasPraised(*report, who.key) != cancel)
        return StoreReply::refusal(
            1, cancel ? QStringLiteral("还没有赞过这篇日报") : QStringLiteral("已经赞过这篇日报了"));
    // Only praises without a user are paced, against both the caller's address and the device key.
    if (!who.userId) {
        if (auto refused = RateLimits::refusal(
                m_limits.take(
                    {WriteBudget::Kind::Praise, request.caller, who.key, 1, {who.key}},
                    {{kDevicePraisesPerAddress, request.caller}, {kDevicePraisesPerDevice, who.key}}),
                QStringLiteral("点赞太频繁，请稍后再试")))
            return *refused;
    }
    setPraised(*report, who.key, who.userId, !cancel);
    // The count is read after the write, so the reply already includes this praise or cancel.
    return StoreReply::success({{QStringLiteral("praiseCount"), praiseCount(*report)}});
}

// Writing -------------------------------------------------------------------------------------------

StoreReply ReportRoutes::notice(const StoreRequest &request)
{
    // Commenting needs a logged-in user; the session's own refusal is returned as it is.
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const Reports::Report *report = named(request);
    if (!report) return unknownReport();
    const QString content = request.parameter(QStringLiteral("content")).toString();
    // Whitespace-only content is refused, but the stored text keeps its spaces. The length limit
    // counts the untrimmed text's UTF-16 units.
    if (content.trimmed().isEmpty()) return StoreReply::refusal(1, QStringLiteral("评论不能为空哟~"));
    if (content.size() > maxCommentLength)
        return StoreReply::refusal(1, QStringLiteral("评论最多%1个字").arg(maxCommentLength));
    // A parentUserId of 0, which is also the default, makes a plain comment; a negative one is
    // refused.
    const std::optional<qint64> parentUserId = request.integerParameter(QStringLiteral("parentUserId"), 0);
    if (!parentUserId || *parentUserId < 0) return StoreReply::refusal(1, QStringLiteral("回复的对象无效"));
    // An answer names the comment it answers by its author and text: one of the report's own comments.
    QString parentContent;
    if (*parentUserId != 0) {
        const std::optional<Comment> parent =
            commentOf(*report, *parentUserId, request.parameter(QStringLiteral("parentContent")).toString());
        if (!parent) return StoreReply::refusal(1, QStringLiteral("回复的评论不存在"));
        // The stored parent text is taken from the matched comment, so it names a comment that
        // exists.
        parentContent = parent->content;
    }
    m_database.execute(
        QStringLiteral("INSERT INTO report_comments (daily_id, user_id, content, parent_user_id,"
                       " parent_content, created_at) VALUES (?, ?, ?, ?, ?, ?)"),
        {report->dailyId, *user.id, content, *parentUserId, parentContent, m_clock.nowMs()});
    // Answering one's own comment sends no notice.
    if (*parentUserId != 0 && *parentUserId != *user.id)
        tellAnswered(*report, *parentUserId, *user.id, content);
    return StoreReply::success();
}

void ReportRoutes::tellAnswered(const Reports::Report &report, qint64 author, qint64 answerer,
                                const QString &answer)
{
    // The comments of reports.json are by nobody who shops here: there is no one to tell.
    if (!m_database.value(QStringLiteral("SELECT 1 FROM users WHERE id = ?"), {author}).isValid()) return;
    // The notice carries the answerer's screen name and picture; an answerer with no users row
    // sends none.
    const auto rows =
        m_database.query(QStringLiteral("SELECT screen_name, picture FROM users WHERE id = ?"), {answerer});
    if (rows.empty()) return;
    m_notices.add(author, {NoticeBoard::CommentReply, answer, QString::number(report.dailyId),
                           rows.front()[0].toString(), rows.front()[1].toString()});
}
