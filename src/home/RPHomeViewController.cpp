/*
 * Drives the home feed's grid from two kinds of reply: a reload fetches the whole feed, whose
 * other blocks are kept in m_feed and whose products become page 1 of m_paging, while loadMore
 * fetches later pages of recommendations. Each reply carries the paging request it answers, so
 * answers the paging no longer expects are dropped. The grid is created by the first feed answer
 * that is shown or reported, and has zero sections until a feed has been shown. The flash products
 * restart m_countdown, both from the feed and from the flash request sent on each appearance, and
 * a finished countdown reloads the feed.
 */
#include "home/RPHomeViewController.h"

#include <utility>

#include "platform/services/AnalyticsReporter.h"
#include "platform/services/Settings.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/BarCartButton.h"
#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RecordList.h"
#include "ui/shared/scenes/ProductDetailScene.h"
#include "ui/shared/scenes/SearchShopScene.h"

#include "home/HomeCalls.h"
#include "home/HomeCellParts.h"
#include "home/HomeFeedEmptyView.h"
#include "home/RPHomeActivieCell.h"
#include "home/RPHomeBannersColletionViewCell.h"
#include "home/RPHomeFlashCollectionViewCell.h"
#include "home/RPHomeProductCollectionViewCell.h"
#include "home/RPHomeRecomTh4recomsCell.h"
#include "home/RPHomeRecomThSCell.h"
#include "home/RPHomeTagSelectionCollectionViewCell.h"

using platform::CollectionView;
using platform::IndexPath;
using platform::Value;

namespace {

const QString kStoryboard = QStringLiteral("Home");
const QString kHomeTab = QStringLiteral("HomeTab");

const QString kBannerCell = QStringLiteral("bannerCell");
const QString kTagSelectCell = QStringLiteral("tagSelectCell");
const QString kActiveCell = QStringLiteral("activeCell");
const QString kFlashCell = QStringLiteral("flashProductCell");
const QString kRecomThCell = QStringLiteral("recomThCell");
const QString kRecomTh4Cell = QStringLiteral("recomTh4recomCell");
const QString kProductCell = QStringLiteral("productCell");

template <class Cell>
std::shared_ptr<Cell> dequeue(CollectionView &collectionView, const QString &identifier,
                              const IndexPath &indexPath)
{
    // Null when the dequeued cell is not a Cell, so each identifier must be registered in
    // registerCell with the class asked for here.
    return std::dynamic_pointer_cast<Cell>(collectionView.dequeueReusableCell(identifier, indexPath));
}

// A dequeued block, told the feed it opens its screens from.
template <class Cell>
std::shared_ptr<Cell> dequeueBlock(CollectionView &collectionView, const QString &identifier,
                                   const IndexPath &indexPath,
                                   const std::shared_ptr<RPHomeViewController> &feed)
{
    auto cell = dequeue<Cell>(collectionView, identifier, indexPath);
    cell->setSuperVC(feed);
    return cell;
}

}  // namespace

void RPHomeViewController::registerScene()
{
    platform::Storyboard::registerClass<RPHomeViewController>(kStoryboard,
                                                              QStringLiteral("RPHomeViewController"));
    RPBaseNavigationController::registerTabRootScene(kStoryboard, QStringLiteral("RPHomeViewController"));
}

// sendProductsRequest fetches one page of recommendations and sendHomeInfo the whole feed; both
// hand the paging's request on to the answer.
RPHomeViewController::RPHomeViewController()
    : m_paging([this](const RecordPager::Request &request) { sendProductsRequest(request); },
               [this](const RecordPager::Request &request) { sendHomeInfo(request); })
{
    // Page 1 asked for on its own (after a failed reload) that comes back empty leaves the products
    // of the last feed shown.
    m_paging.list.setEmptyFirstPageClears(false);
}

void RPHomeViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    // Sent before the grid exists; the grid is built when the answer arrives.
    requestNewHomeInfo();
    setUpRightBarItem();
    setUpCenterImage();
    setUpLeftBarItem();
    // A weak pointer, so the observer neither keeps the feed alive nor reaches it after it has
    // gone.
    const std::weak_ptr<RPHomeViewController> weak = sharedAs<RPHomeViewController>();
    platform::NotificationCenter::defaultCenter().addObserver(
        weak, kHomeTab, [weak](const platform::Notification &notification) {
            if (const auto feed = weak.lock()) {
                feed->backTop(notification);
            }
        });
}

void RPHomeViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // m_btn is set in viewDidLoad, which runs before the first appearance.
    m_btn->addShopCounts();
    platform::AnalyticsReporter::shared().beginLogPageView(QStringLiteral("MainView"));
    // Sent on each appearance, so the countdown restarts from the server's current times.
    requestLightBuyProducts();
}

// Requests ------------------------------------------------------------------------------------------

void RPHomeViewController::requestNewHomeInfo() { m_paging.reload(); }

void RPHomeViewController::sendHomeInfo(const RecordPager::Request &request)
{
    // The request travels with the reply so the answer can be checked against the paging's current
    // request.
    HomeCalls::homeInfo([feed = sharedAs<RPHomeViewController>(), request](const ResponseEnvelope &envelope) {
        feed->homeInfoArrived(request, envelope);
    });
}

void RPHomeViewController::requestLightBuyProducts()
{
    HomeCalls::flashProducts([feed = sharedAs<RPHomeViewController>()](const ResponseEnvelope &envelope) {
        // A failed clock request only shows the message; the countdown already running goes on.
        if (!envelope.isSuccess()) {
            showRefusal(envelope.result().text());
            return;
        }
        feed->restartCountdown(RPHomeLightProductEntity::flashProductsWithReply(envelope.dictionary()));
    });
}

void RPHomeViewController::requestProductsWithUserTags() { m_paging.loadMore(); }

void RPHomeViewController::sendProductsRequest(const RecordPager::Request &request)
{
    HomeCalls::recommendedProducts(
        request.page, [feed = sharedAs<RPHomeViewController>(), request](const ResponseEnvelope &envelope) {
            feed->productsArrived(request, envelope);
        });
}

// Answers -------------------------------------------------------------------------------------------

void RPHomeViewController::homeInfoArrived(const RecordPager::Request &request,
                                           const ResponseEnvelope &envelope)
{
    // pageFailed tells whether this failure is one to report. The grid is built first because the
    // empty view sits inside it, and that view appears only while no feed has been shown, so a
    // failed reload keeps the last feed on screen.
    if (!envelope.isSuccess()) {
        if (m_paging.pageFailed(request)) {
            initCollectionView();
            if (!m_feedShown) showEmptyState();
            showRefusal(envelope.result().text());
        }
        return;
    }
    // An answer overtaken by a later reload would show a feed older than the one on its way.
    if (!m_paging.list.pager.isCurrent(request)) {
        return;
    }
    // Fills every block but passes the products on: after std::exchange m_feed.products is empty
    // and the list lives only in the paging.
    m_feed.fillWithReply(envelope.dictionary());
    // The feed's products are the first page of the recommendations, paged on from there.
    m_paging.reloadArrived(request, std::exchange(m_feed.products, {}));
    // Set before initCollectionView so the grid reloads with all six sections instead of none.
    m_feedShown = true;
    if (m_emptyView) {
        m_emptyView->removeFromSuperview();
        m_emptyView.reset();
    }
    // The feed's flash products restart the countdown, so the feed and the flash request each
    // reset it.
    restartCountdown(m_feed.freshProducts);
    initCollectionView();
}

void RPHomeViewController::showEmptyState()
{
    // At most one empty view at a time; the first successful feed answer removes it.
    if (m_emptyView) return;
    m_emptyView = platform::makeView<HomeFeedEmptyView>(m_colletionView->bounds());
    // Inside the grid, so the pull-down that retries still works over it.
    m_colletionView->addSubview(m_emptyView);
}

std::shared_ptr<HomeFeedEmptyView> RPHomeViewController::emptyView() const { return m_emptyView; }

void RPHomeViewController::productsArrived(const RecordPager::Request &request,
                                           const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        if (m_paging.pageFailed(request)) showRefusal(envelope.result().text());
        return;
    }
    auto records = recordsWithArray<RPTagDetailProductEntity>(envelope[QStringLiteral("result")]);
    // The grid reloads only when the paging kept the page and the grid exists.
    if (m_paging.pageArrived(request, std::move(records)) != RecordPager::Outcome::Dropped && m_colletionView)
        m_colletionView->reloadData();
}

// Countdown -----------------------------------------------------------------------------------------

void RPHomeViewController::restartCountdown(
    const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &flashProducts)
{
    // The countdown holds the feed weakly; when it runs out it reloads the whole feed.
    m_countdown.restart(flashProducts, weak_from_this(), [this] { requestNewHomeInfo(); });
}

void RPHomeViewController::refreshTime() { m_countdown.step(); }

// Grid ----------------------------------------------------------------------------------------------

void RPHomeViewController::initCollectionView()
{
    // Built once; later feed answers only reload it.
    if (m_colletionView) {
        m_colletionView->reloadData();
        return;
    }
    const double width = platform::screen::width();
    // The grid fills the space between the navigation bar and the tab bar and starts just below
    // the bar.
    const double height = platform::screen::height() - kNavHeight - platform::TabBarController::kTabBarHeight;
    m_colletionView = platform::makeView<CollectionView>(
        QRectF(0, kNavHeight, width, height), std::make_shared<platform::CollectionViewFlowLayout>());
    // The feed is both data source and delegate, answering the grid methods below.
    m_colletionView->setDataSource(sharedAs<RPHomeViewController>());
    m_colletionView->setDelegate(sharedAs<RPHomeViewController>());
    m_colletionView->setBackgroundColor(smallviews::backdrop());
    m_colletionView->setShowsVerticalScrollIndicator(false);
    // An empty grid still takes the pull-down that loads it again.
    m_colletionView->setAlwaysBounceVertical(true);
    // Cells must be registered before the grid is shown and asks for its first cell.
    registerCell();
    view()->addSubview(m_colletionView);
    setupRefresh();
}

void RPHomeViewController::registerCell()
{
    m_colletionView->registerClass<RPHomeBannersColletionViewCell>(kBannerCell);
    m_colletionView->registerClass<RPHomeTagSelectionCollectionViewCell>(kTagSelectCell);
    m_colletionView->registerClass<RPHomeActivieCell>(kActiveCell);
    m_colletionView->registerClass<RPHomeFlashCollectionViewCell>(kFlashCell);
    m_colletionView->registerClass<RPHomeRecomThSCell>(kRecomThCell);
    m_colletionView->registerClass<RPHomeRecomTh4recomsCell>(kRecomTh4Cell);
    m_colletionView->registerClass<RPHomeProductCollectionViewCell>(kProductCell);
}

void RPHomeViewController::setupRefresh()
{
    // The paging gets the grid before adding its refresh controls.
    m_paging.setGrid(m_colletionView);
    m_paging.addRefreshControls(weak_from_this(),
                                platform::Settings::current().device.systemVersionNumber() < 8);
}

// Zero sections until a feed answer has been taken, so a failed first load shows only the empty
// view.
int RPHomeViewController::numberOfSections(CollectionView &) { return m_feedShown ? SectionCount : 0; }

int RPHomeViewController::numberOfItems(CollectionView &, int section)
{
    switch (section) {
        case Catalogs:
            // A second row for the activity picture only when ISACTITY reads as the integer 1; any
            // other value gives the catalog strip alone.
            return Value(m_feed.activeEntity.ISACTITY).intValue() == 1 ? 2 : 1;
        case Themes:
            return int(m_feed.recomThContents.size());
        case Products:
            return int(m_paging.list.count());
        // Banners, flash and price zones are one block each.
        default:
            return 1;
    }
}

std::shared_ptr<platform::CollectionViewCell> RPHomeViewController::cellForItem(
    CollectionView &collectionView, const IndexPath &indexPath)
{
    const auto feed = sharedAs<RPHomeViewController>();
    switch (indexPath.section) {
        case Banners: {
            auto cell =
                dequeueBlock<RPHomeBannersColletionViewCell>(collectionView, kBannerCell, indexPath, feed);
            cell->initWithEntity(m_feed.bannerContents);
            return cell;
        }
        case Catalogs:
            return catalogCell(collectionView, indexPath);
        case Flash: {
            auto cell =
                dequeueBlock<RPHomeFlashCollectionViewCell>(collectionView, kFlashCell, indexPath, feed);
            // Gets the countdown's seconds as they stand when the cell is dequeued.
            cell->initWithArray(m_feed.freshProducts, m_feed.flashBackqImgUrl, tempTime(),
                                m_feed.freshProductTitle, m_feed.freshProductRecomend);
            return cell;
        }
        case Themes: {
            auto cell = dequeueBlock<RPHomeRecomThSCell>(collectionView, kRecomThCell, indexPath, feed);
            cell->initWithEntity(m_feed.recomThContents[size_t(indexPath.row)]);
            cell->setReconTag(indexPath.row);
            return cell;
        }
        case PriceZones: {
            auto cell =
                dequeueBlock<RPHomeRecomTh4recomsCell>(collectionView, kRecomTh4Cell, indexPath, feed);
            cell->initWithEntitys(m_feed.recomTh4RecomContents);
            return cell;
        }
        default: {
            // Only the product section falls here, the one section whose cells get no setSuperVC.
            auto cell = dequeue<RPHomeProductCollectionViewCell>(collectionView, kProductCell, indexPath);
            cell->initWithEntity(*products()[size_t(indexPath.row)]);
            return cell;
        }
    }
}

// The catalog strip, then (while an activity runs) the activity's picture.
std::shared_ptr<platform::CollectionViewCell> RPHomeViewController::catalogCell(
    CollectionView &collectionView, const IndexPath &indexPath)
{
    // Row 1 exists only while numberOfItems counts the activity.
    if (indexPath.row == 0) {
        auto cell = dequeueBlock<RPHomeTagSelectionCollectionViewCell>(
            collectionView, kTagSelectCell, indexPath, sharedAs<RPHomeViewController>());
        cell->initWithEntity(m_feed.catalogContents);
        return cell;
    }
    auto cell = dequeueBlock<RPHomeActivieCell>(collectionView, kActiveCell, indexPath,
                                                sharedAs<RPHomeViewController>());
    cell->initWithEntity(m_feed.activeEntity);
    return cell;
}

QSizeF RPHomeViewController::sizeForItem(CollectionView &, const IndexPath &indexPath)
{
    const double width = platform::screen::width();
    switch (indexPath.section) {
        case Banners:
            return QSizeF(width, RPHomeBannersColletionViewCell::cellHeight());
        case Catalogs:
            // Keeps the activity picture at 640 by 218: for a width of 375 the row is 375 × 218 /
            // 640 ≈ 127.7.
            return QSizeF(width, indexPath.row == 0 ? RPHomeTagSelectionCollectionViewCell::kCellHeight
                                                    : width * 218 / 640);
        case Flash:
        case Themes:
            return QSizeF(width, homecellparts::blockHeight());
        case PriceZones:
            return QSizeF(width, RPHomeRecomTh4recomsCell::cellHeight());
        default:
            return QSizeF(width, RPHomeProductCollectionViewCell::cardHeight());
    }
}

platform::EdgeInsets RPHomeViewController::insetForSection(CollectionView &, int section)
{
    // Only flash, price zones and products get the 10 inset; the other sections get none.
    const bool spaced = section == Flash || section == PriceZones || section == Products;
    return platform::EdgeInsets{spaced ? 10.0 : 0.0, 0, 0, 0};
}

double RPHomeViewController::minimumLineSpacing(CollectionView &, int section)
{
    switch (section) {
        case Flash:
        case Products:
            return 10;
        case PriceZones:
            return 20;
        default:
            return 0.01;
    }
}

void RPHomeViewController::willDisplayCell(CollectionView &, platform::CollectionViewCell &,
                                           const IndexPath &indexPath)
{
    // Each product row about to show lets the paging decide whether to ask for the next page,
    // which is sent through sendProductsRequest.
    if (indexPath.section == Products) m_paging.itemWillShow(indexPath.row);
}

void RPHomeViewController::didSelectItem(CollectionView &, const IndexPath &indexPath)
{
    if (indexPath.section != Products) {
        return;
    }
    const QString productId = products()[size_t(indexPath.row)]->productId;
    SceneOpener::push(*this, ProductDetailScene{productId, /*isFlash=*/false});
    // Events number rows from 1: row 0 logs the event ending in _1, row 49 the one ending in _50,
    // and rows from 50 on log none.
    if (indexPath.row < kCountedProducts) {
        platform::AnalyticsReporter::shared().event(
            QStringLiteral("New_Home_recommendedProduct_%1").arg(indexPath.row + 1));
    }
}

void RPHomeViewController::backTop(const platform::Notification &notification)
{
    // Any other object, or a tap before the grid exists, is ignored.
    if (notification.object.text() != QLatin1String("0") || !m_colletionView) {
        return;
    }
    // Selecting the first banner, animated, with it at the top, scrolls the grid back to its
    // start.
    m_colletionView->selectItem(IndexPath{Banners, 0}, true, CollectionView::ScrollPosition::Top);
}

// Bar -----------------------------------------------------------------------------------------------

QString RPHomeViewController::leftBarItemIcon() const { return QStringLiteral("搜索new2"); }

QString RPHomeViewController::centerImage() const { return QStringLiteral("如梵百货6.png"); }

void RPHomeViewController::setUpRightBarItem() { m_btn = barcart::addCartButton(*this, -1); }

void RPHomeViewController::leftBarItemPress(platform::Button *)
{
    SceneOpener::push(*this, SearchShopScene{});
    platform::AnalyticsReporter::shared().event(QStringLiteral("Edited_Tag"));
}

void RPHomeViewController::rightBarItemPress(platform::Button *) { barcart::openCart(*this, 0); }
