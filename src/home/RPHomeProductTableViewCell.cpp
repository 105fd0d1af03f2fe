/*
 * Hosts a grid of product cards inside one table row and pages it through m_paging, which owns the
 * record list and its pager. The footer calls requestProductsWithUserTags, m_paging.loadMore
 * issues a request through the callback given in the constructor, sendPage asks HomeCalls for that
 * page, and productsArrived feeds the reply back to m_paging and reloads the grid. initWithEntity
 * seeds the list with the owner's page only when it is empty, then sizes the grid, becomes its
 * data source and delegate, and reloads it.
 */
#include "home/RPHomeProductTableViewCell.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TabBarController.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/records/RecordList.h"

#include "home/HomeCalls.h"
#include "home/ProductGrid.h"

namespace {

// Text height below each card, passed to productgrid for both the layout and itemSize.
constexpr double kCardTextHeight = 98;

}  // namespace

RPHomeProductTableViewCell::RPHomeProductTableViewCell(const QRectF &frame)
    : platform::TableViewCell(frame),
      m_paging([this](const RecordPager::Request &request) { sendPage(request); })
{
    m_collectionView = productgrid::makeEdgeToEdge(bounds(), kCardTextHeight);
    m_collectionView->setBackgroundColor(Qt::transparent);
    // Stays off until the owning screen enables scrolling.
    m_collectionView->setScrollEnabled(false);
    m_paging.setGrid(m_collectionView);
    setupRefresh();
}

QSizeF RPHomeProductTableViewCell::itemSize() { return productgrid::edgeToEdgeCardSize(kCardTextHeight); }

void RPHomeProductTableViewCell::setupRefresh()
{
    // The header only hands the scrolling back: it ends at once and stops the grid scrolling.
    auto header = platform::RefreshHeader::withAction([this] {
        // Ending at once means the header never waits on any load.
        m_collectionView->refreshHeader()->endRefreshing();
        platform::Animator::animate(platform::Animator::kDefaultDuration,
                                    [this] { m_collectionView->setScrollEnabled(false); });
    });
    // The same title in every state, so the header never shows a refresh text.
    for (const auto state :
         {platform::RefreshControl::State::Idle, platform::RefreshControl::State::Pulling,
          platform::RefreshControl::State::Refreshing, platform::RefreshControl::State::NoMoreData}) {
        header->setTitle(QStringLiteral("返回闪电专区"), state);
    }
    header->setLastUpdatedTimeHidden(true);
    m_collectionView->setRefreshHeader(header);
    m_collectionView->setRefreshFooter(
        platform::RefreshFooter::withAction([this] { requestProductsWithUserTags(); }));
}

void RPHomeProductTableViewCell::initWithEntity(
    const std::vector<std::shared_ptr<RPTagDetailProductEntity>> &products)
{
    // A row already holding products keeps them, so re-seeding does not reset paging.
    if (m_paging.list.records().empty()) {
        // The owner's page counts as the list's first: the footer goes on from page 2.
        m_paging.list.pageArrived(m_paging.list.pager.reload(), products);
    }
    const double width = platform::screen::width();
    // The grid fills the screen between the navigation bar and the tab bar.
    const double height = platform::screen::height() - platform::TabBarController::kTabBarHeight -
                          RPBaseViewController::kNavHeight;
    // Inset 10 points on each side.
    m_collectionView->setFrame(QRectF(10, 0, width - 20, height));
    // The cell must be owned by a shared pointer for sharedAs to work.
    const auto self = sharedAs<RPHomeProductTableViewCell>();
    m_collectionView->setDataSource(self);
    m_collectionView->setDelegate(self);
    m_collectionView->reloadData();
    contentView()->addSubview(m_collectionView);
}

void RPHomeProductTableViewCell::requestProductsWithUserTags() { m_paging.loadMore(); }

void RPHomeProductTableViewCell::sendPage(const RecordPager::Request &request)
{
    HomeCalls::interestProducts(
        request.page, [row = sharedAs<RPHomeProductTableViewCell>(), request](
                          const ResponseEnvelope &envelope) { row->productsArrived(request, envelope); });
}

void RPHomeProductTableViewCell::productsArrived(const RecordPager::Request &request,
                                                 const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // The refusal is shown only when the paging reports the failure as one to show.
        if (m_paging.pageFailed(request)) RPBaseViewController::showRefusal(envelope.result().text());
        return;
    }
    auto products = recordsWithArray<RPTagDetailProductEntity>(envelope.result());
    // A page the paging drops leaves the grid as it is.
    if (m_paging.pageArrived(request, std::move(products)) != RecordPager::Outcome::Dropped)
        m_collectionView->reloadData();
}

int RPHomeProductTableViewCell::numberOfItems(platform::CollectionView &, int)
{
    return int(m_paging.list.count());
}

std::shared_ptr<platform::CollectionViewCell> RPHomeProductTableViewCell::cellForItem(
    platform::CollectionView &collectionView, const platform::IndexPath &indexPath)
{
    // The row indexes the same record list that numberOfItems counts.
    return productgrid::card(collectionView, indexPath, entitys()[size_t(indexPath.row)]);
}

void RPHomeProductTableViewCell::didSelectItem(platform::CollectionView &,
                                               const platform::IndexPath &indexPath)
{
    // The analytics event is sent before the product opens.
    platform::AnalyticsReporter::shared().event(QStringLiteral("Product"));
    openProduct(entitys()[size_t(indexPath.row)]->productId);
}
