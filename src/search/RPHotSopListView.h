#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/View.h"

#include "search/records/RPHotShopListEntity.h"

class RPHotShopListViewController;

// The grid of the search results: two columns of product cards, the list its screen hands it after
// each answer. Nearing the end of the list it asks the screen for more; a card opens its product.
class RPHotSopListView : public platform::View,
                         public platform::CollectionViewDataSource,
                         public platform::CollectionViewDelegate {
public:
    explicit RPHotSopListView(const QRectF &frame);

    // The list to show and whether it has ended (then it asks for no more). The grid keeps its own
    // copy, so it never reads past a list its screen has emptied.
    void initDataArr(const std::vector<std::shared_ptr<RPHotShopListEntity>> &dataArr, bool open);
    // The results screen: it pages the list, and product detail is pushed on its navigation controller.
    void setHotshopListVC(const std::weak_ptr<RPHotShopListViewController> &screen);

    // The width and height of a card.
    static QSizeF itemSize();

    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    void willDisplayCell(platform::CollectionView &, platform::CollectionViewCell &,
                         const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;
    void scrollViewWillBeginDecelerating(platform::ScrollView &) override;

    const std::shared_ptr<platform::CollectionView> &hotShopListCV() const { return m_hotShopListCV; }
    const std::vector<std::shared_ptr<RPHotShopListEntity>> &dataArr() const { return m_dataArr; }
    bool isOpen() const { return m_isOpen; }

private:
    std::shared_ptr<platform::CollectionView> m_hotShopListCV;
    std::weak_ptr<RPHotShopListViewController> m_hotshopListVC;
    std::vector<std::shared_ptr<RPHotShopListEntity>> m_dataArr;
    bool m_isOpen = false;
};
