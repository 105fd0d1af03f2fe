#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/RPReportListEntity.h"

// The paging of the report list. The server hands out reports in day groups, 50 reports a page from
// page 1. Every answer begins with a group that only the first page shows, as the list's first
// section; the further groups of each page become sections of their own and are the reports counted
// for loading more.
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
    using Section = std::vector<std::shared_ptr<RPReportListEntity>>;

    static constexpr qint64 kPageSize = 50;
    static constexpr qint64 kLookAhead = 15;
    static constexpr qint64 kDisplayCycle = 50;

    struct Request {
        quint64 generation = 0;
        qint64 page = 1;
    };

    enum class Outcome {
        Dropped,   // the answer belongs to a list no longer shown
        Ended,     // an empty page: the sections stay as they are
        Replaced,  // the first page: the sections were replaced
        Appended,  // a later page: its further groups were added
    };

    // Page 1, from the top: the first load and a pull-down.
    Request reload();
    // Page index() as it stands.
    Request nextPage();

    // A successful answer whose `result` is `groups`: fills `sections` and moves on to the next page.
    Outcome pageArrived(const Request &request, const platform::Value &groups,
                        std::vector<Section> &sections);
    // A refused answer: the page is asked for again by the next request, and no page is loaded by
    // scrolling until one succeeds. False when the request belonged to a list no longer shown.
    bool pageFailed(const Request &request) const;

    // Called before each row is shown, whatever its section; true when the next page is due now.
    bool rowWillDisplay();

    qint64 index() const { return m_index; }
    qint64 indexD() const { return m_indexD; }
    bool isFinished() const { return m_finished; }
    bool requestIsFinished() const { return m_requestFinished; }
    // How many reports of the last page count for loading more.
    qint64 countedReports() const { return m_counted; }

private:
    Request start();
    static Section recordsOf(const platform::Value &group);
    void appendCounted(const platform::Value &groups, std::vector<Section> &sections);

    qint64 m_index = 1;
    qint64 m_indexD = 0;
    qint64 m_counted = 0;
    bool m_finished = false;
    bool m_requestFinished = false;
    quint64 m_generation = 0;
};
