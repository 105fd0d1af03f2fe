#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ui/shared/paging/RecordPager.h"

// The records a paged list shows together with its pager: the answer to a page request changes the
// list the way the pager says, so every list merges its pages alike. An empty first page (the list
// reloaded and came back empty) empties the list, unless the list says otherwise.
template <class Record>
class PagedRecords {
public:
    using Records = std::vector<std::shared_ptr<Record>>;

    RecordPager pager;

    const Records &records() const { return m_records; }
    qint64 count() const { return qint64(m_records.size()); }

    // Whether an empty first page empties the list (the default). A list whose first page comes inside
    // a larger answer (reloadArrived) keeps what that answer gave it when a first page asked for on its
    // own comes back empty.
    void setEmptyFirstPageClears(bool clears) { m_emptyFirstPageClears = clears; }

    // Takes the records of the answer to `request`; Dropped leaves everything as it was.
    RecordPager::Outcome pageArrived(const RecordPager::Request &request, Records page)
    {
        const RecordPager::Outcome outcome = pager.pageArrived(request, qint64(page.size()));
        switch (outcome) {
            case RecordPager::Outcome::Replace:
                m_records = std::move(page);
                break;
            case RecordPager::Outcome::Append:
                m_records.insert(m_records.end(), page.begin(), page.end());
                break;
            case RecordPager::Outcome::End:
                if (request.page == 1 && m_emptyFirstPageClears) m_records.clear();
                break;
            case RecordPager::Outcome::Dropped:
                break;
        }
        return outcome;
    }

    // Takes the first page that came inside the answer to pager.reload() (a whole feed) as the list;
    // Dropped leaves everything as it was.
    RecordPager::Outcome reloadArrived(const RecordPager::Request &request, Records firstPage)
    {
        const RecordPager::Outcome outcome = pager.reloadArrived(request);
        if (outcome == RecordPager::Outcome::Replace) m_records = std::move(firstPage);
        return outcome;
    }

    void clear() { m_records.clear(); }

private:
    Records m_records;
    bool m_emptyFirstPageClears = true;
};
