/*
 * m_generation tags each list, m_index is the page to ask for next, m_loading allows one request
 * at a time, and m_finished stops paging. reload bumps the generation so that older answers fail
 * isCurrent, and each answer or failure of the current generation clears m_loading.
 */
#include "ui/shared/paging/RecordPager.h"

RecordPager::Request RecordPager::reload()
{
    ++m_generation;
    m_index = 1;
    m_finished = false;
    m_loading = true;
    return Request{m_generation, m_index};
}

std::optional<RecordPager::Request> RecordPager::nextPageForRow(qint64 row, qint64 count)
{
    // Only the exact row fires: with 20 records only row 15 asks.
    if (row != count - kLookAhead) {
        return std::nullopt;
    }
    return nextPage();
}

std::optional<RecordPager::Request> RecordPager::nextPage()
{
    if (m_loading || m_finished) {
        return std::nullopt;
    }
    m_loading = true;
    return Request{m_generation, m_index};
}

RecordPager::Outcome RecordPager::pageArrived(const Request &request, qint64 itemCount)
{
    if (!isCurrent(request)) {
        return Outcome::Dropped;
    }
    m_loading = false;
    if (itemCount <= 0) {
        // m_index stays, so under AsksAgain the same page is requested next time.
        m_finished = endsOnEmpty(request.page);
        return Outcome::End;
    }
    // The next page follows the answered one: when page 2 is answered, page 3 comes next.
    m_index = request.page + 1;
    return request.page == 1 ? Outcome::Replace : Outcome::Append;
}

RecordPager::Outcome RecordPager::reloadArrived(const Request &request)
{
    if (!isCurrent(request)) {
        return Outcome::Dropped;
    }
    m_loading = false;
    m_index = request.page + 1;
    return Outcome::Replace;
}

bool RecordPager::pageFailed(const Request &request)
{
    if (!isCurrent(request)) {
        return false;
    }
    m_loading = false;
    return true;
}

bool RecordPager::endsOnEmpty(qint64 page) const
{
    return m_emptyPage == EmptyPage::Ends || (m_emptyPage == EmptyPage::EndsAfterResults && page > 1);
}

bool RecordPager::isCurrent(const Request &request) const { return request.generation == m_generation; }
