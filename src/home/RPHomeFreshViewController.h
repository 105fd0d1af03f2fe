#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "home/SaleCountdown.h"
#include "home/records/RPHomeLightProductEntity.h"
#include "home/records/RPTagDetailEntity.h"

class RPSHopDateButton;

// The flash-sale page, "闪购专场": every product of the current sale in a two-column grid under a
// header with the sale's picture, a countdown to its end, the number of shoppers, its slogan and its
// description. When the countdown reaches zero the page asks for the sale again, so a new sale takes
// the place of an ended one. It takes no inputs.
//
// The countdown belongs to the page: it stops when the page closes, and a sale that is already over
// when it arrives starts none, so the page does not ask the server again every second.
class RPHomeFreshViewController : public RPBaseViewController,
                                  public platform::CollectionViewDataSource,
                                  public platform::CollectionViewDelegate {
public:
    // The scene "RPHomeFreshViewController" of the storyboard "Home".
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void requestNewProductList();
    // One second of the countdown; at zero the sale is asked for again.
    void refreshTime();

    void rightBarItemPress(platform::Button *sender) override;

    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    std::shared_ptr<platform::ReusableView> headerForSection(platform::CollectionView &collectionView,
                                                             int section) override;
    QSizeF referenceSizeForHeader(platform::CollectionView &, int section) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;

    const std::shared_ptr<platform::CollectionView> &collectView() const { return m_collectView; }
    const RPTagDetailEntity &tagEntity() const { return m_tagEntity; }
    const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &contents() const { return m_contents; }
    const std::shared_ptr<platform::Timer> &myTimer() const { return m_countdown.timer(); }
    double tempTime() const { return m_countdown.tempTime(); }
    const std::shared_ptr<RPSHopDateButton> &btn() const { return m_btn; }

private:
    void saleArrived(const ResponseEnvelope &envelope);
    void initCollectView();
    void setupRefresh();

    std::shared_ptr<platform::CollectionView> m_collectView;
    RPTagDetailEntity m_tagEntity;
    std::vector<std::shared_ptr<RPHomeLightProductEntity>> m_contents;
    SaleCountdown m_countdown;
    std::shared_ptr<RPSHopDateButton> m_btn;
};
