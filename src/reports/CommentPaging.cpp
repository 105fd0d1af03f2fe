#include "reports/CommentPaging.h"

#include <algorithm>

CommentPaging::CommentPaging(bool startsCapped) : m_capped(startsCapped) { restart(); }

qint64 CommentPaging::shownCount(qint64 count) const
{
    return m_capped ? std::min(count, kFirstShown) : count;
}

CommentPaging::Pull CommentPaging::pull(qint64 count)
{
    if (m_capped) {
        m_capped = false;
        return {std::nullopt, count < kPageSize};
    }
    const std::optional<Request> request = m_pager.nextPage();
    return {request, !request && m_pager.isFinished()};
}

// The newest page comes with what replaced the comments, not from a request of this paging.
void CommentPaging::restart() { m_pager.reloadArrived(m_pager.reload()); }

bool CommentPaging::pageArrived(const Request &request, qint64 count)
{
    return m_pager.pageArrived(request, count) != RecordPager::Outcome::Dropped;
}
