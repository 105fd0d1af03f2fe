#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/RPReportListEntity.h"

// The report list's answer: its reports in day groups. Every answer begins with a group that only the
// first page shows, as the list's first section; the further groups of each page become sections of
// their own and are the reports counted for loading more.
class ReportDayGroups {
public:
    using Section = std::vector<std::shared_ptr<RPReportListEntity>>;

    ReportDayGroups() = delete;

    // The first page's `groups` become `sections`, the first group included; nothing when there are
    // none. Returns how many reports count.
    static qint64 replace(const platform::Value &groups, std::vector<Section> &sections);
    // A later page's groups after its first are added to `sections`. Returns how many reports count.
    static qint64 append(const platform::Value &groups, std::vector<Section> &sections);

private:
    static Section recordsOf(const platform::Value &group);
};
