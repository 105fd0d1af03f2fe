/*
 * Runs the flash-sale page. On load it asks HomeCalls::freshSale for the sale, builds the product
 * grid with a pull-down refresh, and adds the cart button. Each answer goes to saleArrived, which
 * replaces the header record and the product list, restarts the countdown with a callback that
 * asks again, ends any refresh and reloads the grid. The data-source methods read only m_contents
 * and m_tagEntity, so both are set before reloadData. The countdown stops once the page has left
 * its navigation stack.
 */
#include "home/RPHomeFreshViewController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"

#include "ui/shared/BarCartButton.h"
#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/HomeFreshScene.h"

#include "home/HomeCalls.h"
#include "home/ProductGrid.h"
#include "home/RPHomeFreshViewCollectionReusableView.h"

void RPHomeFreshViewController::registerScene()
{
    SceneOpener::registerScreen<HomeFreshScene, RPHomeFreshViewController>();
}

void RPHomeFreshViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    // The request goes out before the grid exists. Because saleArrived checks m_collectView, an
    // answer that comes first only stores the sale.
    requestNewProductList();
    initCollectView();
    // Must follow initCollectView, since setupRefresh dereferences m_collectView without a check.
    setupRefresh();
    setUpCenterTitle(QStringLiteral("闪购专场"));
    m_btn = barcart::addCartButton(*this, -1);
}

void RPHomeFreshViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // m_btn is set in viewDidLoad, which runs before the page appears, so it is not null here.
    m_btn->addShopCounts();
}

void RPHomeFreshViewController::viewWillDisappear(bool animated)
{
    RPBaseViewController::viewWillDisappear(animated);
    // Out of its navigation stack the page is closing: nothing is left to count down for.
    if (!navigationController()) m_countdown.stop();
}

void RPHomeFreshViewController::requestNewProductList()
{
    // The callback holds a shared pointer, which keeps the page alive until the answer arrives.
    HomeCalls::freshSale([page = sharedAs<RPHomeFreshViewController>()](const ResponseEnvelope &envelope) {
        page->saleArrived(envelope);
    });
}

void RPHomeFreshViewController::saleArrived(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // A failed answer shows the server's text and leaves the page; the current sale and
        // countdown are kept.
        showRefusalAndLeave(envelope.result().text());
        return;
    }
    const platform::Value &reply = envelope.dictionary();
    // Starting from a fresh record keeps fields of the previous sale from carrying over into the
    // new one.
    m_tagEntity = RPTagDetailEntity();
    m_tagEntity.initFreshWidthDictionary(reply);
    m_contents = RPHomeLightProductEntity::flashProductsWithReply(reply);
    // The callback asks for the sale again when the countdown ends; the weak pointer ties the
    // countdown to the page.
    m_countdown.restart(m_contents, weak_from_this(), [this] { requestNewProductList(); });
    // Ends the spinner of a pull-down refresh, if there is one; on the first load there is no grid
    // yet.
    if (const auto header = m_collectView ? m_collectView->refreshHeader() : nullptr) header->endRefreshing();
    if (m_collectView) m_collectView->reloadData();
}

void RPHomeFreshViewController::refreshTime() { m_countdown.step(); }

void RPHomeFreshViewController::initCollectView()
{
    m_collectView =
        productgrid::install<RPHomeFreshViewCollectionReusableView, RPHomeFreshViewController>(*this);
}

void RPHomeFreshViewController::setupRefresh()
{
    m_collectView->setRefreshHeader(platform::RefreshHeader::withAction([weak = weak_from_this(), this] {
        // Locking the weak pointer keeps the page alive for the call; once the page is gone, a
        // pull does nothing.
        if (const auto page = weak.lock()) requestNewProductList();
    }));
}

void RPHomeFreshViewController::rightBarItemPress(platform::Button *) { barcart::openCart(*this, 0); }

int RPHomeFreshViewController::numberOfItems(platform::CollectionView &, int)
{
    return int(m_contents.size());
}

std::shared_ptr<platform::CollectionViewCell> RPHomeFreshViewController::cellForItem(
    platform::CollectionView &collectionView, const platform::IndexPath &indexPath)
{
    // Rows come from m_contents, and numberOfItems gives its size, so the row is in range.
    return productgrid::card(collectionView, indexPath, m_contents[size_t(indexPath.row)]);
}

std::shared_ptr<platform::ReusableView> RPHomeFreshViewController::headerForSection(
    platform::CollectionView &collectionView, int section)
{
    auto header = std::static_pointer_cast<RPHomeFreshViewCollectionReusableView>(
        collectionView.dequeueReusableHeader(productgrid::kHeader, section));
    // A dequeued header may be reused, so it restarts from the time the countdown has left now.
    header->initWithEntity(m_tagEntity, tempTime());
    return header;
}

QSizeF RPHomeFreshViewController::referenceSizeForHeader(platform::CollectionView &, int)
{
    const double width = platform::screen::width();
    // Height is the recommended block for the screen width, plus half the width for the picture,
    // plus 30: at width 375 that is recommended + 187.5 + 30.
    return QSizeF(width, m_tagEntity.getFreshRecomdHeigh(platform::screen::width()) + width * 0.5 + 30);
}

void RPHomeFreshViewController::didSelectItem(platform::CollectionView &,
                                              const platform::IndexPath &indexPath)
{
    productgrid::openProduct(*this, m_contents[size_t(indexPath.row)]->productId);
}
