#include "reports/CommentPaging.h"

#include <algorithm>

CommentPaging::CommentPaging(bool startsCapped) : m_capped(startsCapped) {}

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
    return {Request{m_generation, m_page + 1}, false};
}

void CommentPaging::restart()
{
    m_page = 1;
    ++m_generation;
}

bool CommentPaging::pageArrived(const Request &request)
{
    if (!isCurrent(request)) return false;
    m_page = request.page;
    return true;
}
