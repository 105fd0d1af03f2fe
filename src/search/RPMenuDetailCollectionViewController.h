#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ViewController.h"

#include "net/ResponseEnvelope.h"

#include "search/records/RPShopCatalogEntity.h"

class RPSearchShopViewController;

// The second-level catalog grid of the search page: the children of the first-level catalog chosen in
// the menu (`CategoryDataWillLoad`), from `/catalog2`. An item opens the results of its catalog.
// Only the answer for the catalog chosen last is shown: one for a catalog chosen before it is dropped.
class RPMenuDetailCollectionViewController : public platform::ViewController,
                                             public platform::CollectionViewDataSource,
                                             public platform::CollectionViewDelegate {
public:
    // The grid's layout: three and a half items across the three quarters right of the menu.
    static std::shared_ptr<platform::CollectionViewFlowLayout> flowLayout();

    void loadView() override;
    void viewDidLoad() override;

    void loadHeaderCategoryData(const platform::Notification &notification);

    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;
    void scrollViewWillBeginDecelerating(platform::ScrollView &) override;

    std::shared_ptr<platform::CollectionView> collectionView() const;
    const std::vector<std::shared_ptr<RPShopCatalogEntity>> &detailArr() const { return m_detailArr; }
    const QString &pid() const { return m_pid; }
    void setSearchShopVC(const std::weak_ptr<RPSearchShopViewController> &searchShopVC)
    {
        m_searchShopVC = searchShopVC;
    }

private:
    void childrenArrived(const QString &pid, const ResponseEnvelope &envelope);

    std::vector<std::shared_ptr<RPShopCatalogEntity>> m_detailArr;
    QString m_pid;
    std::weak_ptr<RPSearchShopViewController> m_searchShopVC;
};
