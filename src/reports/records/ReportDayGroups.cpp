/*
 * Turns the report list answer's day groups into table sections. replace keeps the first group as
 * a section, append skips it, and both count only the groups after the first.
 */
#include "reports/records/ReportDayGroups.h"

#include "ui/shared/records/RecordList.h"

using platform::Value;

qint64 ReportDayGroups::replace(const Value &groups, std::vector<Section> &sections)
{
    sections.clear();
    // An empty answer leaves the sections cleared and counts nothing.
    if (groups.array().empty()) return 0;
    sections.push_back(recordsOf(groups.array().front()));
    return append(groups, sections);
}

qint64 ReportDayGroups::append(const Value &groups, std::vector<Section> &sections)
{
    const Value::Array &days = groups.array();
    qint64 counted = 0;
    // Starting at 1 skips the first group. For example, groups of 4, 10 and 12 reports passed
    // through replace give three sections and a count of 22.
    for (size_t i = 1; i < days.size(); ++i) {
        sections.push_back(recordsOf(days[i]));
        counted += qint64(sections.back().size());
    }
    return counted;
}

ReportDayGroups::Section ReportDayGroups::recordsOf(const Value &group)
{
    return recordsWithArray<RPReportListEntity>(group);
}
