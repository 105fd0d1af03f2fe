/*
 * Shows one product's reviews in a grouped table fed by a PagedRecords pager. viewDidLoad asks for
 * the first page, then builds the table and loading view; pull-down runs down, which reloads from
 * page 1, and pull-up runs up, which asks for the next page. Every request goes through send to
 * ProductCalls::reviews, and the answer comes back to pageArrived, where the pager decides whether
 * it is dropped, replaces the list, appends to it or ends it, before the table reloads. Each
 * review is a section whose rows are the review text and its photos.
 */
#include "product/RPProductDetailCommentViewController.h"

#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"

#include "ui/base/RPHUDView.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/records/RecordList.h"

#include "product/ProductCalls.h"
#include "product/RPNewProductCommentCell.h"
#include "product/RPProductCommentImageCell.h"

using platform::IndexPath;
using platform::TableView;
using platform::Value;

namespace {

const QString kReviewCell = QStringLiteral("cell");
const QString kPhotoCell = QStringLiteral("imgCell");
// Added to the measured review text for the height of a section's first row.
constexpr double kReviewExtra = 60;

}  // namespace

void RPProductDetailCommentViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("商品评价"));
    // Asked for before the table and loading view exist; send and pageArrived check both for null.
    getCommentNewWorkWithState(0);

    const double width = platform::screen::width();
    const QRectF below(0, kNavHeight, width, platform::screen::height() - kNavHeight);
    m_baseView = platform::View::make(below);
    view()->addSubview(m_baseView);
    m_commentTableView =
        platform::makeView<TableView>(QRectF(QPointF(), below.size()), TableView::Style::Grouped);
    // The page is its own data source and delegate.
    const auto self = sharedAs<RPProductDetailCommentViewController>();
    m_commentTableView->setDataSource(self);
    m_commentTableView->setDelegate(self);
    m_commentTableView->setShowsVerticalScrollIndicator(false);
    m_commentTableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_commentTableView->setTableFooterView(platform::View::make());
    m_commentTableView->registerClass<RPNewProductCommentCell>(kReviewCell);
    m_commentTableView->registerClass<RPProductCommentImageCell>(kPhotoCell);
    m_baseView->addSubview(m_commentTableView);

    m_hudView = RPHUDView::initWithFrame(below);
    m_hudView->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_hudView);

    // The refresh actions hold the page weakly, so the controls don't keep it alive.
    const std::weak_ptr<RPProductDetailCommentViewController> weak = self;
    m_commentTableView->setRefreshHeader(platform::RefreshHeader::withAction([weak] {
        if (const auto page = weak.lock()) page->down();
    }));
    auto loadMore = platform::RefreshFooter::withAction([weak] {
        if (const auto page = weak.lock()) page->up();
    });
    // The footer shows no text while idle.
    loadMore->setTitle(QString(), platform::RefreshControl::State::Idle);
    m_commentTableView->setRefreshFooter(loadMore);
}

void RPProductDetailCommentViewController::getCommentNewWorkWithState(int state)
{
    RecordPager &pager = m_comments.pager;
    // While the pager is on page 1 this reloads; otherwise nextPage may yield nothing, and then no
    // request is sent.
    if (const auto request = pager.index() == 1 ? pager.reload() : pager.nextPage()) send(*request, state);
}

void RPProductDetailCommentViewController::down()
{
    send(m_comments.pager.reload(), 0);
    // The header stops spinning at once, not when the answer arrives.
    if (const auto header = m_commentTableView->refreshHeader()) header->endRefreshing();
}

void RPProductDetailCommentViewController::up()
{
    // nextPage may yield nothing; the footer is then set from isFinished as it stands now.
    if (const auto request = m_comments.pager.nextPage()) send(*request, 1);
    if (const auto loadMore = footer()) {
        m_comments.pager.isFinished() ? loadMore->endRefreshingWithNoMoreData() : loadMore->endRefreshing();
    }
}

void RPProductDetailCommentViewController::send(const RecordPager::Request &request, int state)
{
    // State 0 shows the loading view while the request runs; any other state hides it.
    if (m_hudView) m_hudView->setHidden(state != 0);
    // The request travels with the callback so pageArrived can match the answer to it; the shared
    // self keeps the page alive until the answer comes.
    ProductCalls::reviews(m_productId, request.page,
                          [self = sharedAs<RPProductDetailCommentViewController>(), request](
                              const ResponseEnvelope &envelope) { self->pageArrived(request, envelope); });
}

void RPProductDetailCommentViewController::pageArrived(const RecordPager::Request &request,
                                                       const ResponseEnvelope &envelope)
{
    if (m_hudView) m_hudView->setHidden(true);
    if (!envelope.isSuccess()) {
        // The pager decides whether a failed page is worth a refusal message; nothing is changed
        // in the list.
        if (m_comments.pager.pageFailed(request)) showRefusal(envelope.result().text());
        return;
    }
    auto records = recordsWithArray<RPProductDetailCommentEntity>(envelope[QStringLiteral("result")]);
    const auto loadMore = footer();
    // Dropped answers leave the list and table alone; Replace and Append re-enable loading more,
    // End marks the footer as having no more data.
    switch (m_comments.pageArrived(request, std::move(records))) {
        case RecordPager::Outcome::Dropped:
            return;
        case RecordPager::Outcome::Replace:
        case RecordPager::Outcome::Append:
            if (loadMore) loadMore->resetNoMoreData();
            break;
        case RecordPager::Outcome::End:
            if (loadMore) loadMore->endRefreshingWithNoMoreData();
            break;
    }
    // Reached for every outcome but Dropped.
    if (m_commentTableView) m_commentTableView->reloadData();
}

std::shared_ptr<platform::RefreshFooter> RPProductDetailCommentViewController::footer() const
{
    return m_commentTableView ? m_commentTableView->refreshFooter() : nullptr;
}

// One section per review, in the pager's order.
int RPProductDetailCommentViewController::numberOfSections(TableView &) { return int(m_comments.count()); }

// Always two rows; a review without a photo list gets a photo row of height 0.
int RPProductDetailCommentViewController::numberOfRows(TableView &, int) { return 2; }

std::shared_ptr<platform::TableViewCell> RPProductDetailCommentViewController::cellForRow(
    TableView &tableView, const IndexPath &indexPath)
{
    // The section number indexes the review list directly.
    const RPProductDetailCommentEntity &review = *commentArr()[size_t(indexPath.section)];
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<RPNewProductCommentCell>(
            tableView.dequeueReusableCell(kReviewCell, indexPath));
        cell->initWithCommentEntity(review);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<RPProductCommentImageCell>(
        tableView.dequeueReusableCell(kPhotoCell, indexPath));
    // A missing photo list is passed as an empty one.
    cell->initView(review.imageUrlArray.value_or(QStringList()));
    return cell;
}

double RPProductDetailCommentViewController::heightForRow(TableView &, const IndexPath &indexPath)
{
    const RPProductDetailCommentEntity &review = *commentArr()[size_t(indexPath.section)];
    if (indexPath.row == 0) return review.getCommentHeight(platform::screen::width()) + kReviewExtra;
    // A present list, even an empty one, gets the photo row's height; a missing one gets 0.
    return review.imageUrlArray ? RPProductCommentImageCell::rowHeight() : 0;
}

double RPProductDetailCommentViewController::heightForHeader(TableView &, int section)
{
    // Only the first section gets a visible 10-point gap; the others get a near-zero header.
    return section == 0 ? 10 : 0.01;
}

double RPProductDetailCommentViewController::heightForFooter(TableView &, int) { return 0.5; }

std::shared_ptr<platform::View> RPProductDetailCommentViewController::viewForFooter(TableView &tableView, int)
{
    // With table separators turned off, this half-point grey line separates one review from the
    // next.
    auto line = platform::View::make(QRectF(0, 0, tableView.width(), 0.5));
    line->setBackgroundColor(smallviews::lineGrey());
    return line;
}
