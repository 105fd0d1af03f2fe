#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "Reports.h"
#include "StoreReply.h"
#include "StoreRequest.h"

class RouteTable;

// The report tab's calls: the list of reports by day (/news/list/ios), a report's detail
// (/news/detail) and its comments page by page (/news/Comment/list).
//
// The list answers day groups, the newest day first: every answer opens with the newest day's group,
// which the client shows only from the first page; the older days follow in pages of whole days, as
// many as fit in `number` reports (at least one day a page). A page past the last is empty.
class ReportRoutes {
public:
    using Now = std::function<qint64()>;  // milliseconds since 1970

    static constexpr qint64 maxPageSize = 100;
    // The comments a detail answer brings along: the newest page.
    static constexpr qint64 detailComments = 20;

    explicit ReportRoutes(const Reports &reports);

    void setNow(Now now);
    void addTo(RouteTable &routes);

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

    // The reports by local day, the newest day first.
    std::vector<Day> days(qint64 nowMs) const;
    // The days of page `page` of `size` reports, the newest day aside: [first, last) of `days`.
    static std::pair<size_t, size_t> daysOfPage(const std::vector<Day> &days, qint64 page, qint64 size);
    // The report a call names by `dailyId`, or null.
    const Reports::Report *named(const StoreRequest &request) const;
    QJsonObject listItem(const Reports::Report &report, const QString &origin, qint64 nowMs) const;
    QJsonObject head(const Reports::Report &report, const QString &origin, qint64 nowMs) const;
    static QJsonArray productList(const Reports::Report &report, const QString &origin);
    // Every comment of the report, the newest first.
    std::vector<Comment> comments(const Reports::Report &report, qint64 nowMs) const;
    static QJsonArray commentItems(const std::vector<Comment> &comments, qint64 from, qint64 count,
                                   const QString &origin);
    int praiseCount(const Reports::Report &report) const;

    const Reports &m_reports;
    Now m_now;
};
