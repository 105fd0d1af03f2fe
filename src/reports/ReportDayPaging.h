#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/paging/RecordPager.h"

#include "reports/records/ReportDayGroups.h"

// The paging of the report list, on a RecordPager. The server hands out reports in day groups, 50
// reports a page from page 1 (see ReportDayGroups for what becomes of the groups).
//
// Loading more is paced by the rows shown, not by their position: a counter of row displays since the
// last first page runs from 0 to 49 and back; the next page is asked for when the counted reports of
// the last page are exactly 15 more than that counter, while no page is under way and the server has
// not yet sent an empty page. An empty page ends loading more for as long as the list lives.
//
// A pull-down asks for page 1 again at once, even while another page is under way; an answer to a
// request made before the latest pull-down belongs to a list no longer shown and is dropped.
class ReportDayPaging {
public:
    using Section = ReportDayGroups::Section;
    using Request = RecordPager::Request;

    static constexpr qint64 kPageSize = 50;
    static constexpr qint64 kLookAhead = 15;
    static constexpr qint64 kDisplayCycle = 50;

    enum class Outcome {
        Dropped,   // the answer belongs to a list no longer shown
        Ended,     // an empty page: the sections stay as they are
        Replaced,  // the first page: the sections were replaced
        Appended,  // a later page: its further groups were added
    };

    // Page 1, from the top: the first load and a pull-down.
    Request reload();
    // Page index() as it stands; none while a page is under way or once an empty page has come.
    std::optional<Request> nextPage();

    // A successful answer whose `result` is `groups`: fills `sections` and moves on to the next page.
    Outcome pageArrived(const Request &request, const platform::Value &groups,
                        std::vector<Section> &sections);
    // A refused answer: the page is asked for again by the next request, and no page is loaded by
    // scrolling until one succeeds. False when the request belonged to a list no longer shown.
    bool pageFailed(const Request &request);

    // Called before each row is shown, whatever its section; true when the next page is due now.
    bool rowWillDisplay();

    qint64 index() const { return m_pager.index(); }
    qint64 indexD() const { return m_indexD; }
    bool isFinished() const { return m_finished; }
    bool requestIsFinished() const { return m_requestFinished; }
    // How many reports of the last page count for loading more.
    qint64 countedReports() const { return m_counted; }

private:
    // A page is asked for: it has not come yet and nothing of it counts.
    void asked();

    RecordPager m_pager;
    qint64 m_indexD = 0;
    qint64 m_counted = 0;
    // Unlike the pager's end, which a reload lifts, an empty page ends loading more for good.
    bool m_finished = false;
    // Unlike the pager's loading, a refusal does not clear it: scrolling waits for a success.
    bool m_requestFinished = false;
};
