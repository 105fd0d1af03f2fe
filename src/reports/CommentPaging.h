#pragma once

#include <QtGlobal>

#include <optional>

#include "ui/shared/paging/RecordPager.h"

// The paging of a report's comments, 20 a page, the newest page first, on a RecordPager.
//
// The report screens get the newest page with the report and first show only its first three
// comments: the first pull on the load-more footer shows the rest without asking, and only later pulls
// ask for the pages after it. The comment screen shows whole pages from the start.
//
// The page moves on only when a page has arrived, so a failed page is asked for again. When the
// comments are replaced by the newest page again (a report shown once more, a pull-down), the paging
// starts over from it (the footer offers more again), and an answer to a page asked for before that is
// dropped, so no page is shown twice or left out.
class CommentPaging {
public:
    static constexpr qint64 kPageSize = RecordPager::kPageSize;
    static constexpr qint64 kFirstShown = 3;

    using Request = RecordPager::Request;

    // What a pull on the load-more footer does.
    struct Pull {
        // The page to ask for; none: the rest of the first page shows, or a page is still under way.
        std::optional<Request> request;
        bool noMoreData = false;  // the footer can say there is nothing more
    };

    explicit CommentPaging(bool startsCapped);

    // The comments shown of `count` loaded.
    qint64 shownCount(qint64 count) const;
    // The footer was pulled with `count` comments loaded.
    Pull pull(qint64 count);
    // The newest page replaced the comments: the pages after it are to be asked for again.
    void restart();
    // The page of `request` arrived with `count` comments; false when it belongs to comments that were
    // replaced since.
    bool pageArrived(const Request &request, qint64 count);
    // The page of `request` was refused and is asked for at the next pull; false when it belongs to
    // comments that were replaced since (its refusal then leaves the footer alone).
    bool pageFailed(const Request &request) { return m_pager.pageFailed(request); }
    // Whether `request` still belongs to the comments shown.
    bool isCurrent(const Request &request) const { return m_pager.isCurrent(request); }

    // The last page that arrived (1 for the newest).
    qint64 page() const { return m_pager.index() - 1; }
    bool isFirst() const { return m_capped; }

private:
    RecordPager m_pager;
    bool m_capped;
};
