/*
 * Builds the report tab's answers from the loaded Reports: day-grouped lists, a report's detail
 * with its products and newest comments, and paged comments. Publication and comment times are
 * derived from m_now, which reads the wall clock unless setNow replaces it; each call reads it
 * once and passes that nowMs down to days, listItem, head and comments. readPaging, unlike
 * Paging::of, lets currentPage default to 1. Days and comments are rebuilt on every call, and a
 * Day holds pointers into m_reports.
 */
#include "ReportRoutes.h"

#include <QDateTime>

#include <algorithm>

#include "MediaRoutes.h"
#include "RouteTable.h"

namespace {

constexpr qint64 firstPage = 1;

StoreReply unknownReport() { return StoreReply::refusal(1, QStringLiteral("日报不存在或已下线")); }

// `currentPage` and `number` of a paged call; a refusal in *refusal when they are unusable.
bool readPaging(const StoreRequest &request, qint64 defaultSize, qint64 *page, qint64 *size,
                StoreReply *refusal)
{
    // currentPage may be left out and then means page 1; number falls back to defaultSize, 50 for
    // the list and 20 for comments.
    const std::optional<qint64> asked = request.integerParameter(QStringLiteral("currentPage"), firstPage);
    if (!asked || *asked < 1) {
        *refusal = StoreReply::refusal(1, QStringLiteral("页码无效"));
        return false;
    }
    const std::optional<qint64> number = request.integerParameter(QStringLiteral("number"), defaultSize);
    if (!number || *number < 1 || *number > ReportRoutes::maxPageSize) {
        *refusal = StoreReply::refusal(
            1, QStringLiteral("每页数量应在 1 到 %1 之间").arg(ReportRoutes::maxPageSize));
        return false;
    }
    *page = *asked;
    *size = *number;
    return true;
}

}  // namespace

ReportRoutes::ReportRoutes(const Reports &reports)
    : m_reports(reports), m_now([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

void ReportRoutes::setNow(Now now) { m_now = std::move(now); }

void ReportRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/list/ios"),
               [this](const StoreRequest &request) { return list(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/detail"),
               [this](const StoreRequest &request) { return detail(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/news/Comment/list"),
               [this](const StoreRequest &request) { return commentPage(request); });
}

// List ----------------------------------------------------------------------------------------------

std::vector<ReportRoutes::Day> ReportRoutes::days(qint64 nowMs) const
{
    std::vector<Day> days;
    QDate current;
    for (const Reports::Report &report : m_reports.reports()) {
        // The day is the local date of the report's publication time as computed for nowMs.
        const QDate day = QDateTime::fromMSecsSinceEpoch(Reports::publishedAt(report, nowMs)).date();
        // Reports with the same date are grouped only while they follow each other, so the order
        // of reports() sets the order of days; a date that comes back after another starts a new
        // group.
        if (days.empty() || day != current) days.emplace_back();
        current = day;
        days.back().push_back(&report);
    }
    return days;
}

StoreReply ReportRoutes::list(const StoreRequest &request) const
{
    qint64 page = 0;
    qint64 size = 0;
    StoreReply refusal;
    if (!readPaging(request, 50, &page, &size, &refusal)) return refusal;
    // The clock is read once so every item of the answer shares one now.
    const qint64 nowMs = m_now();
    const std::vector<Day> allDays = days(nowMs);
    const auto [first, last] = daysOfPage(allDays, page, size);
    QJsonArray groups;
    // A page past the last answers an empty list, but page 1 still answers the newest day even
    // when no older day exists.
    if (first == last && page != firstPage) return StoreReply::success({{QStringLiteral("result"), groups}});
    const auto group = [&](const Day &day) {
        QJsonArray items;
        for (const Reports::Report *report : day) items.append(listItem(*report, request.origin, nowMs));
        return items;
    };
    // Every non-empty answer begins with the newest day at index 0, which daysOfPage leaves out;
    // the page's older days follow it.
    groups.append(group(allDays.front()));
    for (size_t i = first; i < last; ++i) groups.append(group(allDays[i]));
    return StoreReply::success({{QStringLiteral("result"), groups}});
}

std::pair<size_t, size_t> ReportRoutes::daysOfPage(const std::vector<Day> &days, qint64 page, qint64 size)
{
    // Index 0 is the newest day, answered apart, so paging starts at 1.
    size_t first = 1;
    size_t last = 1;
    // With day sizes [3, 2, 4, 1, 5] and size 5, page 1 is [1, 2), page 2 is [2, 4) as 4 + 1 fits,
    // page 3 is [4, 5) and page 4 is [5, 5), empty; each page is built from the end of the one
    // before.
    for (qint64 counted = 1; counted <= page; ++counted) {
        first = last;
        qint64 taken = 0;
        // A day joins the page while the total stays within size, but a page's first day is always
        // taken, so a day longer than size fills a page alone.
        while (last < days.size() && (taken == 0 || taken + qint64(days[last].size()) <= size))
            taken += qint64(days[last++].size());
        if (first == last) break;  // past the last page
    }
    return {first, last};
}

QJsonObject ReportRoutes::listItem(const Reports::Report &report, const QString &origin, qint64 nowMs) const
{
    return {{QStringLiteral("dailyId"), report.dailyId},
            {QStringLiteral("bgImg"), MediaRoutes::pictureAddress(origin, Reports::pictureFile(report))},
            {QStringLiteral("title"), report.title},
            {QStringLiteral("upTime"), Reports::publishedAt(report, nowMs)},
            {QStringLiteral("type"), report.productReport ? 1 : 0},
            {QStringLiteral("isPraise"), 0},
            {QStringLiteral("praiseCount"), praiseCount(report)}};
}

int ReportRoutes::praiseCount(const Reports::Report &report) const { return report.praiseCount; }

// Detail --------------------------------------------------------------------------------------------

const Reports::Report *ReportRoutes::named(const StoreRequest &request) const
{
    const std::optional<qint64> dailyId = request.integerParameter(QStringLiteral("dailyId"));
    // A missing or non-integer dailyId is treated like an unknown report.
    return dailyId ? m_reports.report(*dailyId) : nullptr;
}

StoreReply ReportRoutes::detail(const StoreRequest &request) const
{
    const Reports::Report *report = named(request);
    if (!report) return unknownReport();
    const qint64 nowMs = m_now();
    // The head and the comments share one nowMs; the detail brings the first detailComments (20)
    // comments, which are the newest.
    return StoreReply::success({{QStringLiteral("result"), QJsonArray{head(*report, request.origin, nowMs)}},
                                {QStringLiteral("productList"), productList(*report, request.origin)},
                                {QStringLiteral("newCommentList"),
                                 commentItems(comments(*report, nowMs), 0, detailComments, request.origin)}});
}

QJsonObject ReportRoutes::head(const Reports::Report &report, const QString &origin, qint64 nowMs) const
{
    // The head reuses listItem, then drops upTime and type and gives the publication time as
    // createTime instead.
    QJsonObject head = listItem(report, origin, nowMs);
    head.remove(QStringLiteral("upTime"));
    head.remove(QStringLiteral("type"));
    head.insert(QStringLiteral("profileImageUrl"), QString());
    head.insert(QStringLiteral("adminName"), report.adminName);
    head.insert(QStringLiteral("description"), report.description);
    // Product reports get empty content; other reports link to their report page under the
    // request's origin.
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
        // recommend (only when non-empty), postPrice and buyMax are added only for product
        // reports; other reports list their products as plain catalog items.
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
    const qint64 count = qint64(report.comments.size());
    std::vector<Comment> comments;
    for (qint64 i = 0; i < count; ++i) {
        const Reports::Comment &seed = report.comments[size_t(i)];
        // An unknown commenter leaves userName empty; the avatar file comes from the user id
        // either way.
        const Reports::Commenter *author = m_reports.commenter(seed.userId);
        comments.push_back({seed.userId, author ? author->userName : QString(),
                            Reports::avatarFile(seed.userId), seed.content,
                            nowMs - (nowMs - published) * (i + 1) / (count + 1)});
    }
    return comments;
}

QJsonArray ReportRoutes::commentItems(const std::vector<Comment> &comments, qint64 from, qint64 count,
                                      const QString &origin)
{
    QJsonArray items;
    // The end is clamped to the list, so a `from` at or past its end gives an empty array.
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
    qint64 page = 0;
    qint64 size = 0;
    StoreReply refusal;
    if (!readPaging(request, 20, &page, &size, &refusal)) return refusal;
    const std::vector<Comment> all = comments(*report, m_now());
    // Far pages are empty; the bound keeps (page - 1) * size far from overflowing.
    const qint64 from = page > qint64(all.size()) ? qint64(all.size()) : (page - 1) * size;
    return StoreReply::success({{QStringLiteral("result"), commentItems(all, from, size, request.origin)},
                                {QStringLiteral("totalCount"), qint64(all.size())}});
}
