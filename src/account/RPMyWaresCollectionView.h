#pragma once

#include <memory>

#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/View.h"

#include "account/LikedPages.h"
#include "account/records/RPMyWaresEntity.h"

class RPBaseViewController;
class RPHUDView;
class RPPromptView;

namespace platform {
class CollectionView;
}

// The liked products (/praiseProducts/v3) in two columns of product cards, page by page (LikedPages).
// A failed page shows the store's message; a tapped card opens the product's detail on the hosting
// screen.
class RPMyWaresCollectionView : public platform::View,
                                public platform::CollectionViewDataSource,
                                public platform::CollectionViewDelegate {
public:
    static std::shared_ptr<RPMyWaresCollectionView> make(const QRectF &frame);
    explicit RPMyWaresCollectionView(const QRectF &frame);

    // Page 1, replacing what is shown; `quiet` keeps the loading overlay hidden.
    void getWaresNetWorkWithBOOL(bool quiet);
    void down();
    void up();

    int numberOfItems(platform::CollectionView &, int) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &grid,
                                                              const platform::IndexPath &indexPath) override;
    QSizeF sizeForItem(platform::CollectionView &, const platform::IndexPath &) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;

    std::shared_ptr<platform::CollectionView> waresCollectionView;
    std::shared_ptr<RPHUDView> hudView;
    std::shared_ptr<RPPromptView> promptView;
    std::weak_ptr<RPBaseViewController> baseNav;
    LikedPages<RPMyWaresEntity> pages;

private:
    void load(const RecordPager::Request &request, bool quiet);
    void initLayoutCollectionView();
};
