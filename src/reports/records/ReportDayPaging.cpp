/*
 * Runs the report list's paging as a small state machine. reload and nextPage hand out a Request
 * tagged with the current generation, and pageArrived or pageFailed consume its answer.
 * rowWillDisplay decides, from a counter of displayed rows, when the next page is due.
 */
#include "reports/records/ReportDayPaging.h"

#include "ui/shared/records/RecordList.h"

using platform::Value;

ReportDayPaging::Request ReportDayPaging::reload()
{
    m_index = 1;
    // Raising the generation makes every answer to an earlier request come back Dropped.
    ++m_generation;
    return start();
}

ReportDayPaging::Request ReportDayPaging::nextPage() { return start(); }

ReportDayPaging::Request ReportDayPaging::start()
{
    // While requestFinished is false, rowWillDisplay never reports a page as due, so two loads by
    // scrolling can't overlap.
    m_requestFinished = false;
    m_counted = 0;
    return Request{m_generation, m_index};
}

ReportDayPaging::Outcome ReportDayPaging::pageArrived(const Request &request, const Value &groups,
                                                      std::vector<Section> &sections)
{
    if (request.generation != m_generation) return Outcome::Dropped;
    m_requestFinished = true;
    if (groups.array().empty()) {
        m_finished = true;
        return Outcome::Ended;
    }
    // Only the first page resets the display counter and replaces the sections; later pages just
    // add theirs.
    const bool first = m_index == 1;
    if (first) {
        m_indexD = 0;
        sections.clear();
        sections.push_back(recordsOf(groups.at(0)));
    }
    appendCounted(groups, sections);
    ++m_index;
    return first ? Outcome::Replaced : Outcome::Appended;
}

void ReportDayPaging::appendCounted(const Value &groups, std::vector<Section> &sections)
{
    for (qsizetype i = 1; i < groups.size(); ++i) {
        sections.push_back(recordsOf(groups.at(i)));
        m_counted += qint64(sections.back().size());
    }
}

ReportDayPaging::Section ReportDayPaging::recordsOf(const Value &group)
{
    return recordsWithArray<RPReportListEntity>(group);
}

// A failure leaves requestFinished false, which stops loading by scrolling, and leaves the index
// unchanged, so the next request asks for the same page again.
bool ReportDayPaging::pageFailed(const Request &request) const { return request.generation == m_generation; }

bool ReportDayPaging::rowWillDisplay()
{
    // The match is exact. For example, a last page with 50 counted reports is due once the counter
    // reaches 35.
    if (m_counted == m_indexD + kLookAhead && !m_finished && m_requestFinished) return true;
    // The counter moves on only when no page is due, wrapping from 49 back to 0.
    m_indexD = (m_indexD + 1) % kDisplayCycle;
    return false;
}
