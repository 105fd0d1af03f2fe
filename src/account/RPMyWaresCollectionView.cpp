/*
 * Shows liked products as a two-column grid of cards, fed page by page from a LikedPages pager,
 * and opens a product's detail when a card is tapped. The refresh controls call down, which
 * reloads page 1 with the loading overlay shown, and up, which quietly asks the pager for the next
 * page. Both go through load. Its callback hides the overlay, then either shows the store's
 * refusal or redraws the grid and the empty-list prompt.
 */
#include "account/RPMyWaresCollectionView.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/RPHUDView.h"
#include "ui/base/RPPromptView.h"

#include "ui/shared/RPMyWaresCollectionViewCell.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "account/LikedListParts.h"

std::shared_ptr<RPMyWaresCollectionView> RPMyWaresCollectionView::make(const QRectF &frame)
{
    auto list = platform::makeView<RPMyWaresCollectionView>(frame);
    // Layout runs only after construction: it hands shared and weak pointers of this view to the
    // grid, the refresh controls and the pager, and those need the view to be owned by a shared
    // pointer already.
    list->initLayoutCollectionView();
    return list;
}

RPMyWaresCollectionView::RPMyWaresCollectionView(const QRectF &frame)
    : platform::View(frame), pages(AccountCalls::LikedList::Products, &RPMyWaresEntity::rPMyWaresEntityWith)
{
}

void RPMyWaresCollectionView::initLayoutCollectionView()
{
    const double w = width();
    const double h = height();
    auto layout = std::make_shared<platform::CollectionViewFlowLayout>();
    layout->setMinimumInteritemSpacing(5);
    layout->setMinimumLineSpacing(0);
    // The grid is inset 10 points on each side; the 20 that sizeForItem subtracts is the same pair
    // of margins.
    waresCollectionView = platform::makeView<platform::CollectionView>(QRectF(10, 0, w - 20, h), layout);
    waresCollectionView->setBackgroundColor(Qt::transparent);
    waresCollectionView->setShowsVerticalScrollIndicator(false);
    waresCollectionView->registerClass<RPMyWaresCollectionViewCell>(QStringLiteral("cell"));
    const auto self = sharedAs<RPMyWaresCollectionView>();
    waresCollectionView->setDataSource(self);
    waresCollectionView->setDelegate(self);
    addSubview(waresCollectionView);
    // The overlay covers the whole view and starts hidden; load shows it unless quiet is set.
    hudView = RPHUDView::initWithFrame(QRectF(0, 0, w, h));
    hudView->setBackgroundColor(Qt::transparent);
    hudView->setHidden(true);
    addSubview(hudView);
    likedlist::addRefreshControls(
        *waresCollectionView, weak_from_this(), [this] { down(); }, [this] { up(); });
    // Added last, the prompt sits above both the grid and the overlay.
    promptView = likedlist::makePrompt(QRectF(0, 0, w, h));
    addSubview(promptView);
}

// down calls this with the overlay shown; other callers can refresh without it.
void RPMyWaresCollectionView::getWaresNetWorkWithBOOL(bool quiet) { load(pages.list.pager.reload(), quiet); }

void RPMyWaresCollectionView::down() { getWaresNetWorkWithBOOL(false); }

void RPMyWaresCollectionView::up()
{
    // nextPage yields nothing when no further page is available, and then no request is made.
    if (const auto request = pages.list.pager.nextPage()) load(*request, true);
}

void RPMyWaresCollectionView::load(const RecordPager::Request &request, bool quiet)
{
    hudView->setHidden(quiet);
    pages.load(
        request, weak_from_this(), [this](RecordPager::Outcome outcome, const ResponseEnvelope &envelope) {
            // The overlay is hidden on every answer, failures included, before anything else
            // happens.
            hudView->setHidden(true);
            if (!envelope.isSuccess()) {
                RPBaseViewController::showRefusal(envelope.result().text());
                return;
            }
            // A Dropped outcome leaves the grid and the prompt as they were.
            if (outcome == RecordPager::Outcome::Dropped) return;
            // The prompt is told whether the list is now empty, so it can stand in for an empty
            // grid.
            likedlist::showRecords(*waresCollectionView, *promptView, outcome, pages.list.records().empty());
            waresCollectionView->reloadData();
        });
}

int RPMyWaresCollectionView::numberOfItems(platform::CollectionView &, int)
{
    return int(pages.list.count());
}

std::shared_ptr<platform::CollectionViewCell> RPMyWaresCollectionView::cellForItem(
    platform::CollectionView &grid, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPMyWaresCollectionViewCell>(
        grid.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    // The item index picks the record directly from the same list whose count numberOfItems
    // reports.
    cell->initHotShopListCellWithModel(pages.list.records()[size_t(indexPath.item())]);
    return cell;
}

QSizeF RPMyWaresCollectionView::sizeForItem(platform::CollectionView &, const platform::IndexPath &)
{
    // Two columns share the screen less the 20 points of margins and the 5-point gap, less 2 more;
    // e.g. a 375-point screen gives (375 - 25) / 2 - 2 = 173, so a card is 173 by 281.
    const double w = (platform::screen::width() - 20 - 5) / 2 - 2;
    return QSizeF(w, w + 108);
}

void RPMyWaresCollectionView::didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Daily"));
    const auto &product = *pages.list.records()[size_t(indexPath.item())];
    // The host is held weakly; if it is gone, the tap only records the event.
    if (const auto host = baseNav.lock())
        SceneOpener::push(*host, ProductDetailScene{product.productId, product.isFlash});
}
