#pragma once

#include <QString>

// The report article, given the id of the report.
struct ReportDetailScene {
    static constexpr auto storyboard = u"Report";
    static constexpr auto identifier = u"RPReportDetailViewController";
    QString dailyId;
};
