/*
 * Wraps a RecordPager with the report list's own state: whether the last request has been
 * answered, whether an empty page has ended loading, and how many reports of the last page count
 * toward the display-paced trigger. Requests go out through reload or nextPage, and answers come
 * back through pageArrived or pageFailed.
 */
#include "reports/ReportDayPaging.h"

using platform::Value;

ReportDayPaging::Request ReportDayPaging::reload()
{
    // Both ways of asking reset the counted reports, so the trigger cannot fire on an old page's
    // count.
    asked();
    return m_pager.reload();
}

std::optional<ReportDayPaging::Request> ReportDayPaging::nextPage()
{
    if (m_finished) return std::nullopt;
    const std::optional<Request> request = m_pager.nextPage();
    if (request) asked();
    return request;
}

void ReportDayPaging::asked()
{
    m_requestFinished = false;
    m_counted = 0;
}

ReportDayPaging::Outcome ReportDayPaging::pageArrived(const Request &request, const Value &groups,
                                                      std::vector<Section> &sections)
{
    // The pager judges the answer by its number of groups, not of reports.
    const RecordPager::Outcome outcome = m_pager.pageArrived(request, qint64(groups.array().size()));
    if (outcome == RecordPager::Outcome::Dropped) return Outcome::Dropped;
    m_requestFinished = true;
    if (outcome == RecordPager::Outcome::End) {
        m_finished = true;
        return Outcome::Ended;
    }
    if (outcome == RecordPager::Outcome::Replace) {
        // A first page restarts the display counter, so the trigger lines up with the new list.
        m_indexD = 0;
        m_counted += ReportDayGroups::replace(groups, sections);
        return Outcome::Replaced;
    }
    m_counted += ReportDayGroups::append(groups, sections);
    return Outcome::Appended;
}

bool ReportDayPaging::pageFailed(const Request &request) { return m_pager.pageFailed(request); }

bool ReportDayPaging::rowWillDisplay()
{
    // With 30 counted reports the page is due when the counter stands at 15. While it is due the
    // counter does not move; otherwise it advances, with 49 wrapping to 0.
    if (m_counted == m_indexD + kLookAhead && !m_finished && m_requestFinished) return true;
    m_indexD = (m_indexD + 1) % kDisplayCycle;
    return false;
}
