#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ui/shared/paging/ProductPager.h"

// The records a paged grid shows together with its pager: the answer to a page request changes the
// list the way the pager says, so every grid merges its pages alike. An empty first page (the list
// reloaded and came back empty) empties the list.
template <class Record>
class PagedRecords {
public:
    using Records = std::vector<std::shared_ptr<Record>>;

    ProductPager pager;

    const Records &records() const { return m_records; }
    qint64 count() const { return qint64(m_records.size()); }

    // Takes the records of the answer to `request`; Dropped leaves everything as it was.
    ProductPager::Outcome pageArrived(const ProductPager::Request &request, Records page)
    {
        const ProductPager::Outcome outcome = pager.pageArrived(request, qint64(page.size()));
        switch (outcome) {
            case ProductPager::Outcome::Replace:
                m_records = std::move(page);
                break;
            case ProductPager::Outcome::Append:
                m_records.insert(m_records.end(), page.begin(), page.end());
                break;
            case ProductPager::Outcome::End:
                if (request.page == 1) m_records.clear();
                break;
            case ProductPager::Outcome::Dropped:
                break;
        }
        return outcome;
    }

    void clear() { m_records.clear(); }

private:
    Records m_records;
};
