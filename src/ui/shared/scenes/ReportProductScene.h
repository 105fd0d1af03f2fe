#pragma once

#include <QString>

// The report made of product rows, given the id of the report.
struct ReportProductScene {
    static constexpr auto storyboard = u"Report";
    static constexpr auto identifier = u"RPReportProductViewController";
    QString dailyId;
};
