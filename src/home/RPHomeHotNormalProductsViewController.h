#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ProgressHUD.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/paging/GridPaging.h"
#include "ui/shared/records/RPTagDetailProductEntity.h"

// "热门商品": the products the store finds for the interest tags stored under `SELECTE_TAGS`, in a
// two-column grid paged 20 at a time. The grid is made by the first good answer; until then a
// spinner shows, and after a failed first load there is nothing to pull down. It takes no inputs.
class RPHomeHotNormalProductsViewController : public RPBaseViewController,
                                              public platform::CollectionViewDataSource,
                                              public platform::CollectionViewDelegate {
public:
    // The scene "RPHomeHotNormalProductsViewController" of the storyboard "Home".
    static void registerScene();

    RPHomeHotNormalProductsViewController();

    void viewDidLoad() override;

    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    std::shared_ptr<platform::ReusableView> headerForSection(platform::CollectionView &collectionView,
                                                             int section) override;
    QSizeF referenceSizeForHeader(platform::CollectionView &, int section) override;
    void willDisplayCell(platform::CollectionView &, platform::CollectionViewCell &,
                         const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;

    // The width and height of a card.
    static QSizeF itemSize();

    const std::shared_ptr<platform::CollectionView> &collectionView() const { return m_collectionView; }
    const std::vector<std::shared_ptr<RPTagDetailProductEntity>> &entitys() const
    {
        return m_paging.list.records();
    }
    qint64 index() const { return m_paging.list.pager.index(); }
    bool isFinished() const { return m_paging.list.pager.isFinished(); }
    const std::shared_ptr<platform::ProgressHUD> &hud() const { return m_hud; }

private:
    void requestProductsWithUserTags(const RecordPager::Request &request);
    void productsArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);
    void initCollectionView();

    std::shared_ptr<platform::CollectionView> m_collectionView;
    GridPaging<RPTagDetailProductEntity> m_paging;
    std::shared_ptr<platform::ProgressHUD> m_hud;
    bool m_isFirst = true;
};
