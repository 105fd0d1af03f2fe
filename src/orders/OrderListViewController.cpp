/*
 * Drives a paged order list. loadFirstPage and loadNextPage ask the RecordPager for a request,
 * requestPage sends it through OrdersCalls, and answered hands the reply back to the pager before
 * it touches any view. Only when the pager still wants the answer is the loading cover hidden, the
 * subclass given the items, the footer updated and the table or the empty picture shown. The
 * table, the cover and the bar link each replace any earlier one, so they can be built again.
 */
#include "orders/OrderListViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPHUDView.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/RPEmptyImageView.h"

#include "orders/OrdersCalls.h"

namespace {

// The area under the custom bar: the full width, and the screen's height less kNavHeight. For
// example, with a kNavHeight of 64 on a 375 by 812 screen this is (0, 64, 375, 748).
QRectF belowBar()
{
    return QRectF(0, RPBaseViewController::kNavHeight, platform::screen::width(),
                  platform::screen::height() - RPBaseViewController::kNavHeight);
}

}  // namespace

std::shared_ptr<platform::TableView> OrderListViewController::makeTable(const QColor &background)
{
    // Removing the old table first keeps a second call from leaving two tables stacked in the
    // view.
    if (m_table) m_table->removeFromSuperview();
    m_table = platform::makeView<platform::TableView>(belowBar(), platform::TableView::Style::Grouped);
    m_table->setHidden(true);
    m_table->setBackgroundColor(background);
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // The footer's action holds only a weak reference, so a pull after the controller is gone does
    // nothing.
    auto more = platform::RefreshFooter::withAction([weak = weak_from_this(), this] {
        if (!weak.expired()) loadNextPage();
    });
    // An empty idle title keeps the footer blank until it starts loading.
    more->setTitle(QString(), platform::RefreshControl::State::Idle);
    m_table->setRefreshFooter(more);
    // The table gets this controller as its data source and delegate through a shared pointer of
    // the derived type.
    const auto self = sharedAs<OrderListViewController>();
    m_table->setDataSource(self);
    m_table->setDelegate(self);
    view()->addSubview(m_table);
    return m_table;
}

void OrderListViewController::coverWhileLoading(const QColor &background)
{
    if (hudView) hudView->removeFromSuperview();
    hudView = RPHUDView::initWithFrame(belowBar());
    hudView->setBackgroundColor(background);
    view()->addSubview(hudView);
}

std::shared_ptr<platform::Button> OrderListViewController::addBarLink(const QString &title)
{
    auto link = platform::makeView<platform::Button>(QRectF(customNav->width() - 80, 30, 80, 30));
    link->setTitle(title);
    link->setTitleFont(platform::Font::system(15));
    link->setTitleColor(smallviews::ink());
    link->setTitleColor(smallviews::ink(), platform::ControlState::Selected);
    link->addAction(weak_from_this(), [this](platform::Button &sender) { rightBarItemPress(&sender); });
    customNav->addSubview(link);
    return link;
}

std::shared_ptr<platform::RefreshFooter> OrderListViewController::footer() const
{
    return m_table ? m_table->refreshFooter() : nullptr;
}

void OrderListViewController::loadFirstPage()
{
    // Clearing the no-more state first lets a list that had ended take pulls again after the
    // reload.
    if (footer()) footer()->resetNoMoreData();
    requestPage(m_pager.reload());
}

void OrderListViewController::loadNextPage()
{
    if (const auto request = m_pager.nextPage()) requestPage(*request);
    // The footer does not wait for the answer; the pager keeps a second page from being asked meanwhile.
    if (footer()) footer()->endRefreshing();
}

void OrderListViewController::requestPage(const RecordPager::Request &request)
{
    // The callback holds a shared reference, so the answer is still handled if the screen closed
    // meanwhile. It also carries the request, so the pager can match the answer to it.
    OrdersCalls::listPage(list(), request.page, kPageSize,
                          [self = sharedAs<OrderListViewController>(),
                           request](const ResponseEnvelope &envelope) { self->answered(request, envelope); });
}

void OrderListViewController::answered(const RecordPager::Request &request, const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // When pageFailed returns false, the pager no longer wants this request, and the refusal
        // is dropped without any alert.
        if (!m_pager.pageFailed(request)) return;
        if (hudView) hudView->setHidden(true);
        pageRefused(envelope);
        return;
    }
    const platform::Value &items = envelope.result();
    const RecordPager::Outcome outcome = m_pager.pageArrived(request, items.size());
    // Dropped is an answer the pager no longer expects; every view stays as it is.
    if (outcome == RecordPager::Outcome::Dropped) return;
    if (hudView) hudView->setHidden(true);
    replyArrived(envelope);
    // An empty first page empties the list.
    const bool emptied = outcome == RecordPager::Outcome::End && request.page == 1;
    pageArrived(emptied ? RecordPager::Outcome::Replace : outcome, items);
    // The footer and the visibility are settled before reloadData, so the table redraws with the
    // new items already in place.
    updateFooter(items.size());
    showEntries();
    m_table->reloadData();
}

void OrderListViewController::updateFooter(qint64 count)
{
    if (!footer()) return;
    // With the default endsList, a page of 20 items resets the footer and a page of 0 shows that
    // there is no more data.
    endsList(count) ? footer()->endRefreshingWithNoMoreData() : footer()->resetNoMoreData();
}

void OrderListViewController::pageRefused(const ResponseEnvelope &envelope)
{
    showRefusal(envelope.result().text());
}

void OrderListViewController::showEntries()
{
    // The picture is rebuilt on every answer, so at most one is ever in the view. The table hides
    // exactly while the list is empty.
    const bool empty = isEmpty();
    if (emptyImageView) emptyImageView->removeFromSuperview();
    emptyImageView.reset();
    if (empty) emptyImageView = RPEmptyImageView::showInfo(*view());
    if (m_table) m_table->setHidden(empty);
}
