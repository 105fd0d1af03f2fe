#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"
#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/paging/RecordPager.h"

#include "orders/OrdersCalls.h"

class RPEmptyImageView;
class RPHUDView;
class ResponseEnvelope;

namespace platform {
class Button;
class RefreshFooter;
class TableView;
}  // namespace platform

// What the order lists share: a table below the bar that the store fills 20 orders a page, from page
// 1 on every appearance (and pull-down), the next page when the load-more footer is pulled. A page is
// asked for only once the one before has arrived, and the page count moves on only with a page that
// arrived, so a failed page is asked for again on the next pull. A page that comes back empty ends the
// list. While the list has no entries it shows the empty-list picture.
class OrderListViewController : public RPBaseViewController,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate {
public:
    static constexpr qint64 kPageSize = RecordPager::kPageSize;

    // Page 1 again, and the footer back to loading more.
    void loadFirstPage();
    // The footer's action: the page after the last one that arrived.
    void loadNextPage();

    const std::shared_ptr<platform::TableView> &table() const { return m_table; }
    const std::shared_ptr<RPEmptyImageView> &emptyView() const { return emptyImageView; }
    const RecordPager &pages() const { return m_pager; }

    std::shared_ptr<RPHUDView> hudView;
    std::shared_ptr<RPEmptyImageView> emptyImageView;

protected:
    // Which list the store is asked for.
    virtual OrdersCalls::List list() const = 0;
    // The items of a page that arrived: they replace the list (Replace, also an empty page 1), go at its
    // end (Append) or there are none (End).
    virtual void pageArrived(RecordPager::Outcome outcome, const platform::Value &items) = 0;
    virtual bool isEmpty() const = 0;
    // What else an answer with a page carries (a count the bar shows); nothing by default.
    virtual void replyArrived(const ResponseEnvelope &) {}
    // Whether a page of `count` items is the last; by default only an empty page is.
    virtual bool endsList(qint64 count) const { return count == 0; }
    // After a page of `count` items was applied: the footer says there is no more when the page ended
    // the list, else it takes pulls again.
    virtual void updateFooter(qint64 count);
    // A refused page: the store's message in an alert.
    virtual void pageRefused(const ResponseEnvelope &envelope);
    // After an answer was applied: the table or the empty-list picture.
    virtual void showEntries();

    // Makes the table (grouped, below the bar, hidden until entries arrive) with its load-more footer,
    // in place of the one before.
    std::shared_ptr<platform::TableView> makeTable(const QColor &background);
    // A new loading cover below the bar, in place of the one before.
    void coverWhileLoading(const QColor &background);
    // The text button at the right of the bar that leads to a neighbouring list (rightBarItemPress).
    std::shared_ptr<platform::Button> addBarLink(const QString &title);
    std::shared_ptr<platform::RefreshFooter> footer() const;

private:
    void requestPage(const RecordPager::Request &request);
    void answered(const RecordPager::Request &request, const ResponseEnvelope &envelope);

    RecordPager m_pager;
    std::shared_ptr<platform::TableView> m_table;
};
