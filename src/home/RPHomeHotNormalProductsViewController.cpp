/*
 * Shows hot products through a GridPaging of tag-detail records. The constructor wires the pager's
 * page requests to requestProductsWithUserTags, and viewDidLoad starts the first one with reload.
 * Each answer returns to productsArrived together with the request it answers, and the pager keeps
 * or drops it. The first kept answer builds the grid, and later ones reload it. The grid reads the
 * pager's list, and willDisplayCell reports each row that shows to the pager.
 */
#include "home/RPHomeHotNormalProductsViewController.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/services/Settings.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RecordList.h"
#include "ui/shared/scenes/HomeHotNormalProductsScene.h"

#include "home/HomeCalls.h"
#include "home/ProductGrid.h"
#include "home/RPHomeHotNormalProductsHead.h"

namespace {

// The height of the grey strip above the cards, in points.
constexpr double kHeaderHeight = 10;
// The height of the text area under each card's picture.
constexpr double kCardTextHeight = 88;

QColor grey() { return smallviews::backdrop(); }

}  // namespace

void RPHomeHotNormalProductsViewController::registerScene()
{
    SceneOpener::registerScreen<HomeHotNormalProductsScene, RPHomeHotNormalProductsViewController>();
}

// The pager calls back into this page whenever it needs a page; it is a member, so it never
// outlives the page.
RPHomeHotNormalProductsViewController::RPHomeHotNormalProductsViewController()
    : m_paging([this](const RecordPager::Request &request) { requestProductsWithUserTags(request); })
{
}

QSizeF RPHomeHotNormalProductsViewController::itemSize()
{
    // Card size is derived from the edge-to-edge screen width and the 88-point text height.
    return productgrid::edgeToEdgeCardSize(kCardTextHeight);
}

void RPHomeHotNormalProductsViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(grey());
    setUpCenterTitle(QStringLiteral("热门商品"));
    // Asks for the first page through the pager's callback.
    m_paging.reload();
}

void RPHomeHotNormalProductsViewController::requestProductsWithUserTags(const RecordPager::Request &request)
{
    // m_isFirst is true only until the first answer, so the spinner shows for the first load
    // alone.
    if (m_isFirst) m_hud = platform::ProgressHUD::show(view().get(), true);
    // The callback keeps the page alive and carries a copy of the request, so the answer is
    // matched to the page it was for.
    HomeCalls::interestProducts(
        request.page, [screen = sharedAs<RPHomeHotNormalProductsViewController>(), request](
                          const ResponseEnvelope &envelope) { screen->productsArrived(request, envelope); });
}

void RPHomeHotNormalProductsViewController::productsArrived(const RecordPager::Request &request,
                                                            const ResponseEnvelope &envelope)
{
    // The spinner is hidden on every answer, good or failed.
    if (m_hud) m_hud->hide(true);
    m_isFirst = false;
    if (!envelope.isSuccess()) {
        // The refusal is shown only when pageFailed returns true.
        if (m_paging.pageFailed(request)) showRefusal(envelope.result().text());
        return;
    }
    auto products = recordsWithArray<RPTagDetailProductEntity>(envelope.result());
    // A Dropped answer changes nothing on screen.
    if (m_paging.pageArrived(request, std::move(products)) == RecordPager::Outcome::Dropped) return;
    if (m_collectionView) {
        m_collectionView->reloadData();
    } else {
        // Only the first kept answer reaches this branch, so after a failed first load no grid
        // exists.
        initCollectionView();
    }
}

void RPHomeHotNormalProductsViewController::initCollectionView()
{
    const double width = platform::screen::width();
    m_collectionView = productgrid::makeEdgeToEdge(
        QRectF(10, kNavHeight, width - 20, platform::screen::height() - kNavHeight), kCardTextHeight);
    m_collectionView->registerHeaderClass<RPHomeHotNormalProductsHead>(productgrid::kHeader);
    m_collectionView->setBackgroundColor(grey());
    const auto self = sharedAs<RPHomeHotNormalProductsViewController>();
    m_collectionView->setDataSource(self);
    m_collectionView->setDelegate(self);
    m_paging.setGrid(m_collectionView);
    // The second argument is true when the system's version number is below 8.
    m_paging.addRefreshControls(weak_from_this(),
                                platform::Settings::current().device.systemVersionNumber() < 8);
    view()->addSubview(m_collectionView);
}

int RPHomeHotNormalProductsViewController::numberOfItems(platform::CollectionView &, int)
{
    // Counts the pager's list, the same list entitys() reads, so row indexes stay in range.
    return int(m_paging.list.count());
}

std::shared_ptr<platform::CollectionViewCell> RPHomeHotNormalProductsViewController::cellForItem(
    platform::CollectionView &collectionView, const platform::IndexPath &indexPath)
{
    return productgrid::card(collectionView, indexPath, entitys()[size_t(indexPath.row)]);
}

std::shared_ptr<platform::ReusableView> RPHomeHotNormalProductsViewController::headerForSection(
    platform::CollectionView &collectionView, int section)
{
    return collectionView.dequeueReusableHeader(productgrid::kHeader, section);
}

QSizeF RPHomeHotNormalProductsViewController::referenceSizeForHeader(platform::CollectionView &, int)
{
    return QSizeF(platform::screen::width(), kHeaderHeight);
}

void RPHomeHotNormalProductsViewController::willDisplayCell(platform::CollectionView &,
                                                            platform::CollectionViewCell &,
                                                            const platform::IndexPath &indexPath)
{
    // Reports each row as it comes on screen to the pager.
    m_paging.itemWillShow(indexPath.row);
}

void RPHomeHotNormalProductsViewController::didSelectItem(platform::CollectionView &,
                                                          const platform::IndexPath &indexPath)
{
    // Logs a "Product" analytics event before the product opens.
    platform::AnalyticsReporter::shared().event(QStringLiteral("Product"));
    productgrid::openProduct(*this, entitys()[size_t(indexPath.row)]->productId);
}
