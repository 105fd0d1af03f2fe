#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "daily-reports/Reports.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"
#include "state/RateLimits.h"

class Likes;
class NoticeBoard;
class RouteTable;
class Sessions;
class StateDatabase;
class StoreClock;

// The report tab's calls: the list of reports by day (/news/list/ios), a report's detail
// (/news/detail), its comments page by page (/news/Comment/list), praise and its withdrawal
// (/news/praise, /news/praise/cancel), and writing a comment or an answer to one (/news/notice).
//
// A shopper who is logged in praises as that user (the session is checked), and the report joins the
// user's liked reports (Likes); one who is not praises as the device (`tokenContent`), until a login
// from that device makes those praises the user's (adoptDevicePraises). A device's praises need no
// account, so they are paced per device and per calling address and spend from the budget of praise and
// likes without an account (RateLimits); a praise refused (of a report praised already) spends nothing.
// The list and the detail tell the asker whether they praised: a user by a live session, its `token`
// sent with its `userId`; a shopper who sends no token (`userId` 0) by their device; anyone else, a
// `userId` without its session included, is told of no praise. Writing a comment needs a session; an answer
// names the comment it answers by its author and text, which must be one of the report's, and an answer to
// another shopper's comment reaches that shopper as a message (NoticeBoard). The comments of reports.json
// come after those written here, the newest first.
//
// The list answers day groups, the newest day first: every answer opens with the newest day's group,
// which the client shows only from the first page; the older days follow in pages of whole days, as
// many as fit in `number` reports (at least one day a page). A page past the last is empty.
class ReportRoutes {
public:
    // The comments a detail answer brings along: the newest page.
    static constexpr qint64 detailComments = 20;

    // The longest comment the store keeps, in UTF-16 code units, an answer's "回复…:" included.
    static constexpr qsizetype maxCommentLength = 1000;

    static constexpr RateLimits::Rule kDevicePraisesPerDevice{"report-praise-per-device", 60, 3600};
    static constexpr RateLimits::Rule kDevicePraisesPerAddress{"report-praise-per-address", 300, 3600};

    ReportRoutes(const Reports &reports, StateDatabase &database, const Sessions &sessions,
                 const StoreClock &clock, RateLimits &limits, Likes &likes, NoticeBoard &notices);

    void createTables();
    // The demo account of a new state has praised a few reports of the days before.
    void seed(qint64 demoUserId);
    void addTo(RouteTable &routes);
    // At a login from `device`: what the shopper praised there while logged out becomes the user's
    // praise (and like); one shopper's praise of a report counts once.
    void adoptDevicePraises(const QString &device, qint64 userId);

private:
    using Day = std::vector<const Reports::Report *>;
    struct Comment {
        qint64 userId = 0;
        QString userName;
        QString picture;  // a file of the picture shop; empty for none
        QString content;
        qint64 createdAt = 0;
    };

    StoreReply list(const StoreRequest &request) const;
    StoreReply detail(const StoreRequest &request) const;
    StoreReply commentPage(const StoreRequest &request) const;
    StoreReply praise(const StoreRequest &request, bool cancel);
    StoreReply notice(const StoreRequest &request);

    // Who praises: "user:<id>" for a session, "device:<tokenContent>" for a shopper not logged in; the
    // refusal to answer with when neither holds.
    struct Praiser {
        QString key;
        StoreReply refusal;
        std::optional<qint64> userId;  // for a logged-in shopper
    };
    Praiser praiser(const StoreRequest &request) const;
    // Who the list and the detail answer for: the praiser key of the session's user or of the device;
    // empty, which marks no praise, for anyone else.
    QString asker(const StoreRequest &request) const;
    bool hasPraised(const Reports::Report &report, const QString &asker) const;
    // Records or withdraws a praise; false when there was nothing to change. A user's praise is also
    // the user's like of the report.
    bool setPraised(const Reports::Report &report, const QString &praiser, std::optional<qint64> userId,
                    bool praised);
    // Tells the author of the comment answered that someone answered it.
    void tellAnswered(const Reports::Report &report, qint64 author, qint64 answerer, const QString &answer);

    // The reports by local day, the newest day first.
    std::vector<Day> days(qint64 nowMs) const;
    // The days of page `page` of `size` reports, the newest day aside: [first, last) of `days`.
    static std::pair<size_t, size_t> daysOfPage(const std::vector<Day> &days, qint64 page, qint64 size);
    // The report a call names by `dailyId`, or null.
    const Reports::Report *named(const StoreRequest &request) const;
    QJsonObject listItem(const Reports::Report &report, const QString &origin, qint64 nowMs,
                         const QString &asker) const;
    QJsonObject head(const Reports::Report &report, const QString &origin, qint64 nowMs,
                     const QString &asker) const;
    static QJsonArray productList(const Reports::Report &report, const QString &origin);
    // Every comment of the report, the newest first.
    std::vector<Comment> comments(const Reports::Report &report, qint64 nowMs) const;
    // The report's comment by that user with that text; none when the report has no such comment.
    std::optional<Comment> commentOf(const Reports::Report &report, qint64 userId,
                                     const QString &content) const;
    static QJsonArray commentItems(const std::vector<Comment> &comments, qint64 from, qint64 count,
                                   const QString &origin);
    int praiseCount(const Reports::Report &report) const;
    std::vector<Comment> writtenComments(const Reports::Report &report) const;

    const Reports &m_reports;
    StateDatabase &m_database;
    const Sessions &m_sessions;
    const StoreClock &m_clock;
    RateLimits &m_limits;
    Likes &m_likes;
    NoticeBoard &m_notices;
};
