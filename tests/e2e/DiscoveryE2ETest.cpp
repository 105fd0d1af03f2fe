/*
 * Drives the launched client from the home feed into the flash-sale, catalog, theme and search
 * pages against the local store, checking each page's counts and titles and taking a picture once
 * its images are in. SetUp waits out the start screen's hold, takes the home tab's navigation and
 * feed, and pumps until the feed's products arrive, so every test starts on a loaded feed. A test
 * gets a feed cell wheeled into sight with feedCell, clicks into it, and reads the new top screen
 * from opened. waitForCards gathers card pictures so that expectPicture compares a page with its
 * images loaded.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"

#include "home/RPHomeFlashCollectionViewCell.h"
#include "home/RPHomeFreshViewController.h"
#include "home/RPHomeRecomThSCell.h"
#include "home/RPHomeTagSelectionCollectionViewCell.h"
#include "home/RPHomeViewController.h"
#include "home/RPSujectViewController.h"
#include "home/RPTagDetailViewController.h"
#include "product/RPProductDetailViewController.h"
#include "search/RPHotSearchViewController.h"
#include "search/RPHotShopListViewController.h"
#include "search/RPHotSopListView.h"
#include "search/RPMenuDetailCollectionViewController.h"
#include "search/RPSearchShopViewController.h"
#include "search/RPShopMenuViewController.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"

namespace {

// The shopper's roads from the home feed into the discovery pages, against the local store, with a
// picture of each page.
class DiscoveryE2ETest : public LaunchedClientTest {
protected:
    void SetUp() override
    {
        LaunchedClientTest::SetUp();
        // The start screen's hold is passed first, so that the window's root is the tab frame the
        // next assertion expects.
        advance(RPStartViewController::kHoldDuration);
        const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
        ASSERT_TRUE(tabFrame);
        navigation = shownNavigation(*tabFrame);
        ASSERT_TRUE(navigation);
        feed = std::dynamic_pointer_cast<RPHomeViewController>(navigation->topViewController());
        ASSERT_TRUE(feed);
        // The feed's sections are read by the tests only after its products have come in from the
        // store; the test fails here if they never do.
        ASSERT_TRUE(pumpUntil([this] { return !feed->products().empty(); }));
    }

    // The feed's cell of `section`, wheeled into sight.
    template <class Cell>
    std::shared_ptr<Cell> feedCell(int section)
    {
        platform::CollectionView &grid = *feed->colletionView();
        // The cell is looked up anew on each call, so that wheelUntilShown can keep wheeling until
        // the section's first item gives a cell of type Cell.
        const auto cell = [&grid, section] {
            return std::dynamic_pointer_cast<Cell>(grid.cellForItem({section, 0}));
        };
        EXPECT_TRUE(hands().wheelUntilShown(&grid, cell));
        // A section never brought into sight gives a null cell after the failed expectation; each
        // caller asserts on it before use.
        return cell();
    }

    // The screen the last click opened, once its replies are in.
    template <class Screen>
    std::shared_ptr<Screen> opened()
    {
        // The clock is advanced and the replies awaited before the window is laid out, so that the
        // navigation's top screen and its cells are those the click led to, filled with the
        // store's data.
        advance(1);
        EXPECT_TRUE(waitForReplies());
        window().layoutIfNeeded();
        return std::dynamic_pointer_cast<Screen>(navigation->topViewController());
    }

    // Takes at most the first six records' pictures plus `extra`: a page of 12 cards waits for six
    // card pictures and the extra one.
    template <class Record>
    void waitForCards(const std::vector<std::shared_ptr<Record>> &records, const QString &extra = QString())
    {
        QSet<QString> urls{extra};
        for (std::size_t i = 0; i < std::min<std::size_t>(records.size(), 6); ++i)
            urls << records[i]->imageUrl;
        waitForPictures(urls);
    }

    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<RPHomeViewController> feed;
};

TEST_F(DiscoveryE2ETest, FromTheFlashBlockToTheFlashSalePage)
{
    const auto block = feedCell<RPHomeFlashCollectionViewCell>(RPHomeViewController::Flash);
    ASSERT_TRUE(block);
    ASSERT_TRUE(hands().click(block->productIV().get()));
    const auto page = opened<RPHomeFreshViewController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->contents().size(), 12u);
    EXPECT_GT(page->tempTime(), 0);
    EXPECT_EQ(page->tagEntity().salesCounts, QStringLiteral("2318人在抢"));
    waitForCards(page->contents(), page->tagEntity().freshProductImageUrl);
    expectPicture(QStringLiteral("RPHomeFreshViewController"));
}

TEST_F(DiscoveryE2ETest, FromACatalogTileToItsProductList)
{
    const auto strip = feedCell<RPHomeTagSelectionCollectionViewCell>(RPHomeViewController::Catalogs);
    ASSERT_TRUE(strip);
    ASSERT_TRUE(hands().click(strip->scollView()->subviews().front().get()));
    const auto list = opened<RPTagDetailViewController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tagId(), QStringLiteral("101"));
    ASSERT_EQ(list->contents().size(), 20u);
    EXPECT_EQ(list->tagEntity()->tag, QStringLiteral("服饰"));
    waitForCards(list->contents(), list->tagEntity()->imageUrlBig);
    waitForPictures({list->tagEntity()->imageUrl});
    expectPicture(QStringLiteral("RPTagDetailViewController"));

    platform::CollectionView &grid = *list->collectView();
    // Wheeling the grid until item 15 of the 20 loaded is in sight makes the page ask the store
    // for more, which the replies then add.
    ASSERT_TRUE(hands().wheelUntilShown(&grid, [&grid] { return grid.cellForItem({0, 15}); }));
    ASSERT_TRUE(waitForReplies());
    // The count goes from 20 to 25, since the store's second page of this catalog holds five
    // products.
    EXPECT_EQ(list->contents().size(), 25u) << "the catalog's second page";
}

TEST_F(DiscoveryE2ETest, FromAThemeBlockToTheThemePage)
{
    const auto block = feedCell<RPHomeRecomThSCell>(RPHomeViewController::Themes);
    ASSERT_TRUE(block);
    ASSERT_TRUE(hands().click(block->productIV().get()));
    const auto theme = opened<RPSujectViewController>();
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->titleLbl->text(), QStringLiteral("春日出游穿搭"));
    ASSERT_EQ(theme->contents().size(), 20u);
    waitForCards(theme->contents(), theme->model()->imageUrlBig);
    expectPicture(QStringLiteral("RPSujectViewController"));
}

TEST_F(DiscoveryE2ETest, FromTheSearchButtonThroughTheResultsOfAKeywordToAProduct)
{
    ASSERT_TRUE(hands().click(feed->leftItem.get()));
    const auto page = opened<RPSearchShopViewController>();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->shopMenuVC()->shopMenuArr().size(), 8u);
    ASSERT_FALSE(page->menuDtailVC()->detailArr().empty());
    QSet<QString> urls;
    for (const auto &child : page->menuDtailVC()->detailArr()) urls << child->imageUrl;
    waitForPictures(urls);
    expectPicture(QStringLiteral("RPSearchShopViewController"));

    // The search field clicked shows the hot searches; the keyword typed and Return.
    ASSERT_TRUE(hands().click(page->searchTF().get()));
    ASSERT_TRUE(waitForReplies());
    ASSERT_FALSE(page->hotSearchVC()->tagArr().isEmpty());
    window().layoutIfNeeded();
    expectPicture(QStringLiteral("RPHotSearchViewController"));
    ASSERT_TRUE(hands().type(QStringLiteral("T恤")));
    ASSERT_TRUE(hands().press(Qt::Key_Return));
    const auto results = opened<RPHotShopListViewController>();
    ASSERT_TRUE(results);
    ASSERT_EQ(results->dataArr().size(), 2u);
    EXPECT_EQ(results->dataArr()[0]->title, QStringLiteral("素野 纯棉圆领短袖T恤"));
    EXPECT_TRUE(results->promptView()->isHidden());
    waitForCards(results->dataArr());
    expectPicture(QStringLiteral("RPHotShopListViewController"));

    platform::CollectionView &grid = *results->hotShopListView()->hotShopListCV();
    // The second result is clicked, so the product page must carry the productId of dataArr()[1].
    ASSERT_TRUE(hands().click(grid.cellForItem({0, 1}).get()));
    const auto detail = opened<RPProductDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), results->dataArr()[1]->productId);
}

TEST_F(DiscoveryE2ETest, FromTheLastCatalogTileThroughACatalogsResults)
{
    const auto strip = feedCell<RPHomeTagSelectionCollectionViewCell>(RPHomeViewController::Catalogs);
    ASSERT_TRUE(strip);
    // A finger's drag along the strip brings up its last tile.
    const auto &tiles = strip->scollView()->subviews();
    // A drag of 500 to the left moves the strip's content so that its last tile comes into sight.
    ASSERT_TRUE(hands().drag(strip->scollView().get(), QPointF(-500, 0)));
    advance(1);
    ASSERT_TRUE(hands().click(tiles.back().get()));
    const auto page = opened<RPSearchShopViewController>();
    ASSERT_TRUE(page);
    platform::CollectionView &children = *page->menuDtailVC()->collectionView();
    // The first child of the opened catalog's menu is clicked; its results page carries that
    // child's pid.
    ASSERT_TRUE(hands().click(children.cellForItem({0, 0}).get()));
    const auto results = opened<RPHotShopListViewController>();
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->requestState());
    EXPECT_EQ(results->pid(), QStringLiteral("10101"));
    EXPECT_EQ(results->dataArr().size(), 12u) << "every top of the clothes";
}

}  // namespace
