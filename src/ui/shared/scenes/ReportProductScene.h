#pragma once

#include <QString>

#include <memory>

#include "ui/shared/records/RPReportListEntity.h"

// The report made of product rows, given the id of the report and, from the report list, its item.
struct ReportProductScene {
    static constexpr auto storyboard = u"Report";
    static constexpr auto identifier = u"RPReportProductViewController";
    QString dailyId;
    // The list item it was opened from, which learns a praise change; none from a message or banner.
    std::shared_ptr<RPReportListEntity> preEntity = {};
};
