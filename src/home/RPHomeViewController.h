#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/CollectionView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/paging/GridPaging.h"
#include "ui/shared/records/RPTagDetailProductEntity.h"

#include "home/SaleCountdown.h"
#include "home/records/HomeFeedRecords.h"

class HomeFeedEmptyView;
class RPSHopDateButton;

// The home feed, root of the home tab: below its bar (search, logo, cart) one grid of six sections
// built from one whole-feed reply (banners, catalog strip and activity, flash sale, themes, price
// zones, and the first page of recommended products), with the recommendations paged on as the
// shopper scrolls and the flash sale counted down to a reload of the feed.
//
// Until a whole-feed answer has arrived the grid has no blocks: a first load that fails leaves the
// grid empty under a line that says so, and the pull-down tries again.
//
// A reply keeps the feed until it has been handled, but nothing keeps it beyond that: its countdown
// and its observer of the home tab stop with it.
class RPHomeViewController : public RPBaseViewController,
                             public platform::CollectionViewDataSource,
                             public platform::CollectionViewDelegate {
public:
    enum Section { Banners, Catalogs, Flash, Themes, PriceZones, Products, SectionCount };
    static constexpr double kCountdownInterval = SaleCountdown::kInterval;
    // Only the first recommended products are counted one by one in the analytics.
    static constexpr int kCountedProducts = 50;

    // The scene "RPHomeViewController" of the storyboard "Home", and the home tab's root scene
    // "Home" of "Home": the feed in its navigation controller.
    static void registerScene();

    RPHomeViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The three requests: the whole feed (reloading it from page 1 of the recommendations), the
    // flash-sale clock, and the next page of recommendations.
    void requestNewHomeInfo();
    void requestLightBuyProducts();
    void requestProductsWithUserTags();
    // One second of the flash-sale countdown.
    void refreshTime();
    // The home tab tapped again while shown (object "0"): back to the top of the feed.
    void backTop(const platform::Notification &notification);

    void initCollectionView();
    void registerCell();
    void setupRefresh();

    QString leftBarItemIcon() const override;
    QString centerImage() const override;
    // The cart button at the right end of the bar (in place of the base's image button).
    void setUpRightBarItem();
    void leftBarItemPress(platform::Button *sender) override;
    void rightBarItemPress(platform::Button *sender) override;

    // Grid.
    int numberOfSections(platform::CollectionView &) override;
    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    QSizeF sizeForItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;
    platform::EdgeInsets insetForSection(platform::CollectionView &, int section) override;
    double minimumLineSpacing(platform::CollectionView &, int section) override;
    void willDisplayCell(platform::CollectionView &, platform::CollectionViewCell &,
                         const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;

    // What the feed holds, as its last answers left it.
    const std::shared_ptr<platform::CollectionView> &colletionView() const { return m_colletionView; }
    const std::vector<std::shared_ptr<RPHomeBannerEntity>> &bannerContents() const
    {
        return m_feed.bannerContents;
    }
    const std::vector<std::shared_ptr<RPHomeCatalogEntity>> &catalogContents() const
    {
        return m_feed.catalogContents;
    }
    const RPHomeActiveEntity &activeEntity() const { return m_feed.activeEntity; }
    const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &freshProducts() const
    {
        return m_feed.freshProducts;
    }
    QString flashBackqImgUrl() const { return m_feed.flashBackqImgUrl; }
    QString freshProductTitle() const { return m_feed.freshProductTitle; }
    QString freshProductRecomend() const { return m_feed.freshProductRecomend; }
    const std::vector<std::shared_ptr<RPRecomThEntity>> &recomThContents() const
    {
        return m_feed.recomThContents;
    }
    const std::vector<std::shared_ptr<RPRecomThEntity>> &recomTh4RecomContents() const
    {
        return m_feed.recomTh4RecomContents;
    }
    const std::vector<std::shared_ptr<RPTagDetailProductEntity>> &products() const
    {
        return m_paging.list.records();
    }
    // The page the next recommendations request asks for, and whether the list has ended.
    qint64 index() const { return m_paging.list.pager.index(); }
    bool isFinished() const { return m_paging.list.pager.isFinished(); }
    const std::shared_ptr<platform::Timer> &myTimer() const { return m_countdown.timer(); }
    double tempTime() const { return m_countdown.tempTime(); }
    const std::shared_ptr<RPSHopDateButton> &btn() const { return m_btn; }
    // Shown while the feed has failed to load and nothing has been shown yet; null otherwise.
    std::shared_ptr<HomeFeedEmptyView> emptyView() const;

private:
    void sendHomeInfo(const RecordPager::Request &request);
    void sendProductsRequest(const RecordPager::Request &request);
    void homeInfoArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);
    void productsArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);
    void restartCountdown(const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &flashProducts);
    void showEmptyState();
    std::shared_ptr<platform::CollectionViewCell> catalogCell(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath);

    std::shared_ptr<platform::CollectionView> m_colletionView;
    // The feed's sections but the products, which the paging holds from the feed's first page on.
    HomeFeedRecords m_feed;
    GridPaging<RPTagDetailProductEntity> m_paging;
    SaleCountdown m_countdown;
    bool m_feedShown = false;  // a whole-feed answer has filled the grid
    std::shared_ptr<HomeFeedEmptyView> m_emptyView;
    std::shared_ptr<RPSHopDateButton> m_btn;
};
