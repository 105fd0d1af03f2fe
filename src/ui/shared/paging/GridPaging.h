#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ScrollView.h"

#include "ui/shared/paging/PagedRecords.h"

// The paging of a screen's grid: its records and pager (PagedRecords), the page requests it
// starts through the screen's `send`, one at a time, and the grid's pull-down header and load-more
// footer, which every answer ends. The screen attaches the controls with the actions it wants and
// calls reload(), itemWillShow() and loadMore() from them and from its grid.
template <class Record>
class GridPaging {
public:
    using Send = std::function<void(const RecordPager::Request &)>;
    using Records = typename PagedRecords<Record>::Records;

    // `send` starts the request and hands its answer to pageArrived or pageFailed; it must not keep
    // the screen alive (the screen owns this).
    explicit GridPaging(Send send) : GridPaging(send, send) {}
    // A grid whose first page comes inside a larger answer (a whole feed) reloads through
    // `sendReload`, which hands its answer to reloadArrived or pageFailed; the later pages go
    // through `send`.
    GridPaging(Send send, Send sendReload) : m_send(std::move(send)), m_sendReload(std::move(sendReload)) {}

    PagedRecords<Record> list;

    void setGrid(const std::shared_ptr<platform::ScrollView> &grid) { m_grid = grid; }
    // Gives the grid a pull-down header that reloads and, when `withFooter` (systems below 8), a
    // load-more footer. `owner`, the screen, guards their actions.
    void addRefreshControls(const std::weak_ptr<const void> &owner, bool withFooter)
    {
        const auto grid = m_grid.lock();
        if (!grid) return;
        grid->setRefreshHeader(platform::RefreshHeader::withAction([owner, this] {
            if (const auto alive = owner.lock()) reload();
        }));
        if (!withFooter) return;
        grid->setRefreshFooter(platform::RefreshFooter::withAction([owner, this] {
            if (const auto alive = owner.lock()) loadMore();
        }));
    }

    // Page 1 again; an answer still on its way for the list before is dropped when it comes.
    void reload()
    {
        if (const auto footer = refreshFooter()) footer->resetNoMoreData();
        m_sendReload(list.pager.reload());
    }
    // The grid is about to show item `row`: the next page when it is the fifth before the end.
    void itemWillShow(qint64 row)
    {
        if (const auto request = list.pager.nextPageForRow(row, list.count())) m_send(*request);
    }
    // The footer asks: the next page, or, while one is on its way or after the last, nothing to wait for.
    void loadMore()
    {
        if (const auto request = list.pager.nextPage()) {
            m_send(*request);
        } else if (const auto footer = refreshFooter()) {
            list.pager.isFinished() ? footer->endRefreshingWithNoMoreData() : footer->endRefreshing();
        }
    }

    // Takes the records of an answer and ends the controls; a page that ended the list tells the footer
    // there is no more. Dropped (nothing changed) for an answer that belongs to a list reloaded since.
    RecordPager::Outcome pageArrived(const RecordPager::Request &request, Records records)
    {
        const RecordPager::Outcome outcome = list.pageArrived(request, std::move(records));
        if (outcome == RecordPager::Outcome::Dropped) return outcome;
        endRefreshing();
        if (list.pager.isFinished()) {
            if (const auto footer = refreshFooter()) footer->endRefreshingWithNoMoreData();
        }
        return outcome;
    }
    // Takes the first page that came inside the answer to reload() and ends the controls. Dropped
    // (nothing changed) for an answer to a reload made before the latest.
    RecordPager::Outcome reloadArrived(const RecordPager::Request &request, Records firstPage)
    {
        const RecordPager::Outcome outcome = list.reloadArrived(request, std::move(firstPage));
        if (outcome != RecordPager::Outcome::Dropped) endRefreshing();
        return outcome;
    }
    // A failed request ends the controls; false when it belongs to a list reloaded since.
    bool pageFailed(const RecordPager::Request &request)
    {
        if (!list.pager.pageFailed(request)) return false;
        endRefreshing();
        return true;
    }

private:
    std::shared_ptr<platform::RefreshFooter> refreshFooter() const
    {
        const auto grid = m_grid.lock();
        return grid ? grid->refreshFooter() : nullptr;
    }
    void endRefreshing() const
    {
        const auto grid = m_grid.lock();
        if (!grid) return;
        if (const auto header = grid->refreshHeader()) header->endRefreshing();
        if (const auto footer = grid->refreshFooter()) footer->endRefreshing();
    }

    Send m_send;
    Send m_sendReload;
    std::weak_ptr<platform::ScrollView> m_grid;
};
