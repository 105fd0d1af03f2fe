/*
 * Lays out the result cards in two columns and serves them to the collection view from its own
 * copy of the list. The screen calls `initDataArr` after each answer. `setHotshopListVC` must be
 * called before the grid shows anything, because it makes this view the grid's data source and
 * delegate. Showing a card asks the screen for more unless the list has ended, tapping a card
 * pushes product detail, and a fling dismisses the keyboard.
 */
#include "search/RPHotSopListView.h"

#include "platform/services/AnalyticsReporter.h"

#include "ui/shared/RPMyWaresCollectionViewCell.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "search/RPHotShopListFlowLayout.h"
#include "search/RPHotShopListViewController.h"

namespace {

const QString kCell = QStringLiteral("cell");

}  // namespace

RPHotSopListView::RPHotSopListView(const QRectF &frame) : platform::View(frame)
{
    // Cards have 5 points between columns and none between rows.
    auto layout = std::make_shared<RPHotShopListFlowLayout>();
    layout->setMinimumInteritemSpacing(5);
    layout->setMinimumLineSpacing(0);
    layout->setItemSize(itemSize());
    m_hotShopListCV = platform::makeView<platform::CollectionView>(
        QRectF(10, 0, frame.width() - 20, frame.height()), layout);
    m_hotShopListCV->setBackgroundColor(Qt::transparent);
    m_hotShopListCV->setShowsVerticalScrollIndicator(false);
    m_hotShopListCV->registerClass<RPMyWaresCollectionViewCell>(kCell);
    addSubview(m_hotShopListCV);
}

QSizeF RPHotSopListView::itemSize()
{
    // Two columns share the width left after 20 points of insets and 5 of spacing. For example, on
    // a 375-point screen the width is (375 - 25) × 0.5 - 2 = 173, and the height is 173 + 108 =
    // 281.
    const double width = (platform::screen::width() - 20 - 5) * 0.5 - 2;
    return QSizeF(width, width + 82 + 26);
}

void RPHotSopListView::initDataArr(const std::vector<std::shared_ptr<RPHotShopListEntity>> &dataArr,
                                   bool open)
{
    m_dataArr = dataArr;
    // True stops `willDisplayCell` from asking the screen for more pages.
    m_isOpen = open;
    m_hotShopListCV->reloadData();
}

void RPHotSopListView::setHotshopListVC(const std::weak_ptr<RPHotShopListViewController> &screen)
{
    m_hotshopListVC = screen;
    // Data source and delegate are set here, once the screen is known, and not in the constructor.
    const auto self = sharedAs<RPHotSopListView>();
    m_hotShopListCV->setDataSource(self);
    m_hotShopListCV->setDelegate(self);
}

int RPHotSopListView::numberOfItems(platform::CollectionView &, int) { return int(m_dataArr.size()); }

std::shared_ptr<platform::CollectionViewCell> RPHotSopListView::cellForItem(
    platform::CollectionView &collectionView, const platform::IndexPath &indexPath)
{
    auto card = std::static_pointer_cast<RPMyWaresCollectionViewCell>(
        collectionView.dequeueReusableCell(kCell, indexPath));
    // The row indexes the grid's own copy, which `numberOfItems` also counts.
    card->initHotShopListCellWithModel(m_dataArr[size_t(indexPath.row)]);
    return card;
}

void RPHotSopListView::willDisplayCell(platform::CollectionView &, platform::CollectionViewCell &,
                                       const platform::IndexPath &indexPath)
{
    // An ended list asks for nothing; otherwise each card shown passes its row to the screen,
    // whose pager decides whether to load.
    if (m_isOpen) return;
    if (const auto screen = m_hotshopListVC.lock()) screen->itemWillShow(indexPath.row);
}

void RPHotSopListView::didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Daily"));
    // Product detail is pushed on the results screen, and only while that screen still exists.
    if (const auto screen = m_hotshopListVC.lock())
        SceneOpener::push(*screen,
                          ProductDetailScene{m_dataArr[size_t(indexPath.row)]->productId, /*isFlash=*/false});
}

void RPHotSopListView::scrollViewWillBeginDecelerating(platform::ScrollView &)
{
    // A fling of the grid takes the keyboard away from the screen's search field.
    if (const auto screen = m_hotshopListVC.lock()) screen->searchTF()->resignFirstResponder();
}
