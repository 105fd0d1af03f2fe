#pragma once

#include <QString>

#include <memory>

#include "ui/shared/records/RPReportListEntity.h"

// The report article, given the id of the report and, from the report list, its item.
struct ReportDetailScene {
    static constexpr auto storyboard = u"Report";
    static constexpr auto identifier = u"RPReportDetailViewController";
    QString dailyId;
    // The list item it was opened from, which learns a praise change; none from a message or banner.
    std::shared_ptr<RPReportListEntity> preEntity = {};
};
