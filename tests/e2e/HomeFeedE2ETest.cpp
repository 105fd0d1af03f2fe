#include <gtest/gtest.h>

#include <QSet>
#include <QUrl>

#include "platform/media/ImageLoader.h"
#include "platform/ui/Button.h"

#include "ui/base/RPTabBarV.h"

#include "home/RPHomeViewController.h"
#include "product/RPProductDetailViewController.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"

namespace {

// The shopper's road into the home feed: the client launched against the local store on loopback, from
// the start screen to the home tab, dragged and wheeled down the feed to the recommended products and
// into one of them, with pictures of the feed at its top, at the flash sale and at its products.
class HomeFeedE2ETest : public LaunchedClientTest {
protected:
    static QSet<QString> feedPictures(const RPHomeViewController &feed)
    {
        QSet<QString> urls{feed.flashBackqImgUrl(), feed.activeEntity().actityImageUrl};
        for (const auto &banner : feed.bannerContents()) urls << banner->bannerImageUrl;
        for (const auto &catalog : feed.catalogContents()) urls << catalog->imageUrl;
        for (const auto &product : feed.freshProducts()) urls << product->imageUrl;
        for (const auto &themes : {feed.recomThContents(), feed.recomTh4RecomContents()}) {
            for (const auto &theme : themes) {
                urls << theme->imageUrl;
                for (const auto &product : theme->products) urls << product->imageUrl;
            }
        }
        return urls;
    }

    static QSet<QString> productPictures(const RPHomeViewController &feed, int first, int count)
    {
        QSet<QString> urls;
        for (int row = first; row < std::min<int>(first + count, int(feed.products().size())); ++row) {
            urls << feed.products()[size_t(row)]->imageUrl;
        }
        return urls;
    }
};

TEST_F(HomeFeedE2ETest, FromStartToTheHomeFeedAndIntoARecommendedProduct)
{
    advance(RPStartViewController::kHoldDuration);
    const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
    ASSERT_TRUE(tabFrame);
    const auto navigation = shownNavigation(*tabFrame);
    ASSERT_TRUE(navigation);
    const auto feed = std::dynamic_pointer_cast<RPHomeViewController>(navigation->topViewController());
    ASSERT_TRUE(feed);

    ASSERT_TRUE(pumpUntil([&] { return !feed->products().empty(); }));
    EXPECT_FALSE(feed->bannerContents().empty());
    EXPECT_FALSE(feed->catalogContents().empty());
    EXPECT_FALSE(feed->freshProducts().empty());
    EXPECT_GT(feed->tempTime(), 0) << "the store's flash sale is running";
    EXPECT_FALSE(feed->recomThContents().empty());
    EXPECT_FALSE(feed->recomTh4RecomContents().empty());
    EXPECT_EQ(feed->products().size(), 20u);
    waitForPictures(feedPictures(*feed));
    expectPicture(QStringLiteral("RPHomeViewController"));

    // A finger's drag brings up the flash sale and the first theme, with their strips of tiles.
    platform::CollectionView &grid = *feed->colletionView();
    ASSERT_TRUE(hands().drag(&grid, QPointF(0, -250)));
    advance(1);
    const auto cell = [&grid](int section, int item) {
        return std::static_pointer_cast<platform::View>(grid.cellForItem(platform::IndexPath{section, item}));
    };
    ASSERT_TRUE(hands().wheelUntilShown(&grid, [&] { return cell(RPHomeViewController::Flash, 0); }));
    expectPicture(QStringLiteral("RPHomeViewController-flash-sale"));

    // The wheel down to the recommended products, and past the fifth before the end: the store's page
    // 2 follows.
    ASSERT_TRUE(hands().wheelUntilShown(&grid, [&] { return cell(RPHomeViewController::Products, 0); }));
    waitForPictures(productPictures(*feed, 0, 3));
    expectPicture(QStringLiteral("RPHomeViewController-products"));
    ASSERT_TRUE(hands().wheelUntilShown(&grid, [&] { return cell(RPHomeViewController::Products, 15); }));
    ASSERT_TRUE(pumpUntil([&] { return feed->products().size() == 40; }));
    EXPECT_EQ(feed->index(), 3);

    // The shown home tab clicked again takes the feed back to its top.
    ASSERT_TRUE(hands().click(tabFrame->tabbarView->tabs[RPTabBarV::kHomeTag].get()));
    advance(0.5);
    EXPECT_EQ(grid.contentOffset(), QPointF(0, 0));

    ASSERT_TRUE(hands().wheelUntilShown(&grid, [&] { return cell(RPHomeViewController::Products, 1); }));
    ASSERT_TRUE(hands().click(cell(RPHomeViewController::Products, 1).get()));
    advance(0.5);
    const auto detail =
        std::dynamic_pointer_cast<RPProductDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), feed->products()[1]->productId);
    EXPECT_TRUE(tabFrame->isTabBarHidden());
}

}  // namespace
