/*
 * Shows the child catalogs of the first-level catalog chosen in the menu. The grid is the
 * controller's own view, built in `loadView`. `setSearchShopVC` must be called before any data
 * comes, because the spinner, the empty label and failure messages belong to the search page. A
 * chosen catalog arrives as a notification, the controller asks for its children, and
 * `childrenArrived` shows them if that catalog is still the current one.
 */
#include "search/RPMenuDetailCollectionViewController.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/HotShopListScene.h"

#include "search/RPMenuDetailCell.h"
#include "search/RPSearchShopViewController.h"
#include "search/RPShopMenuViewController.h"
#include "search/SearchCalls.h"

using platform::Value;

namespace {

const QString kCell = QStringLiteral("Cell");

}  // namespace

std::shared_ptr<platform::CollectionViewFlowLayout> RPMenuDetailCollectionViewController::flowLayout()
{
    const double screenWidth = platform::screen::width();
    // Three and a half items fill the width left of the menu's quarter. For example, on a
    // 375-point screen (375 - 93.75) / 3.5 ≈ 80.4, so items are about 80.4 × 112.4.
    const double width = (screenWidth - screenWidth * 0.25) / 3.5;
    auto layout = std::make_shared<platform::CollectionViewFlowLayout>();
    layout->setItemSize(QSizeF(width, width + 32));
    layout->setMinimumInteritemSpacing(5);
    layout->setMinimumLineSpacing(0);
    return layout;
}

void RPMenuDetailCollectionViewController::loadView()
{
    // The view itself is the collection view, which is what `collectionView()` relies on when it
    // casts.
    setView(platform::makeView<platform::CollectionView>(QRectF(), flowLayout()));
}

std::shared_ptr<platform::CollectionView> RPMenuDetailCollectionViewController::collectionView() const
{
    // `view()` is not const, so the const getter casts away const to reach it.
    return std::static_pointer_cast<platform::CollectionView>(
        const_cast<RPMenuDetailCollectionViewController *>(this)->view());
}

void RPMenuDetailCollectionViewController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    m_detailArr.clear();
    const auto grid = collectionView();
    grid->setBackgroundColor(Qt::white);
    grid->setShowsVerticalScrollIndicator(false);
    grid->registerClass<RPMenuDetailCell>(kCell);
    const auto self = sharedAs<RPMenuDetailCollectionViewController>();
    grid->setDataSource(self);
    grid->setDelegate(self);
    // The observer goes with the grid.
    platform::NotificationCenter::defaultCenter().addObserver(
        weak_from_this(), QString::fromLatin1(RPShopMenuViewController::kCategoryDataWillLoad),
        [this](const platform::Notification &notification) { loadHeaderCategoryData(notification); });
}

void RPMenuDetailCollectionViewController::loadHeaderCategoryData(const platform::Notification &notification)
{
    // The spinner belongs to the search page, so nothing spins without one.
    if (const auto page = m_searchShopVC.lock()) page->activityView()->startAnimating();
    // The catalog is recorded before the call, so that `childrenArrived` can tell a stale answer
    // by its captured pid.
    m_pid = notification.object.text();
    SearchCalls::catalogChildren(
        m_pid, [grid = sharedAs<RPMenuDetailCollectionViewController>(),
                pid = m_pid](const ResponseEnvelope &envelope) { grid->childrenArrived(pid, envelope); });
}

void RPMenuDetailCollectionViewController::childrenArrived(const QString &pid,
                                                           const ResponseEnvelope &envelope)
{
    // The children of a catalog the shopper has since left would show under the wrong one.
    const auto page = m_searchShopVC.lock();
    // A stale answer leaves the spinner to the answer for the newer catalog.
    if (pid != m_pid || !page) return;
    page->activityView()->stopAnimating();
    // On failure the message shows and the grid keeps the children it had.
    if (!envelope.isSuccess()) {
        page->showFailure(envelope.result().text());
        return;
    }
    std::vector<std::shared_ptr<RPShopCatalogEntity>> children;
    for (const Value &item : envelope.result().array())
        children.push_back(RPShopCatalogEntity::initWithDid(item));
    m_detailArr = std::move(children);
    // The page's empty label shows exactly when a catalog has no children.
    page->emptyLabel()->setHidden(!m_detailArr.empty());
    collectionView()->reloadData();
}

int RPMenuDetailCollectionViewController::numberOfItems(platform::CollectionView &, int)
{
    return int(m_detailArr.size());
}

std::shared_ptr<platform::CollectionViewCell> RPMenuDetailCollectionViewController::cellForItem(
    platform::CollectionView &collectionView, const platform::IndexPath &indexPath)
{
    auto cell =
        std::static_pointer_cast<RPMenuDetailCell>(collectionView.dequeueReusableCell(kCell, indexPath));
    cell->initWithModel(*m_detailArr[size_t(indexPath.row)]);
    return cell;
}

void RPMenuDetailCollectionViewController::didSelectItem(platform::CollectionView &,
                                                         const platform::IndexPath &indexPath)
{
    const auto page = m_searchShopVC.lock();
    if (!page) return;
    // Opens the results in catalog mode with an empty keyword and the child's catalog id.
    SceneOpener::push(
        *page, HotShopListScene{{}, /*requestState=*/true, m_detailArr[size_t(indexPath.row)]->catalogId});
}

void RPMenuDetailCollectionViewController::scrollViewWillBeginDecelerating(platform::ScrollView &)
{
    // A fling takes the keyboard away from the page's search field.
    if (const auto page = m_searchShopVC.lock()) page->searchTF()->resignFirstResponder();
}
