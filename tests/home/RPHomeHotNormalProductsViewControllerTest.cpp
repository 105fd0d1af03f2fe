/*
 * Tests the hot-products screen, which asks for products in pages of 20 for the stored user and
 * chosen tags. It builds its grid with the first answer, loads the next page as the grid scrolls
 * toward its end, and starts again from page 1 on pull-to-refresh. routeProducts from the fixture
 * serves the products, and bodies and askedPages read back what the screen sent. The failure test
 * shows that a refused request shows the server's message and leaves the loaded items and the page
 * index as they were.
 */
#include "home/RPHomeHotNormalProductsViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/RefreshHeader.h"

#include "ui/shared/scenes/HomeHotNormalProductsScene.h"

#include "home/HomePageFixture.h"

#include "support/Gestures.h"

namespace {

const QString kProducts = QStringLiteral("/index/product/p");

class RPHomeHotNormalProductsViewControllerTest : public HomePageFixture {
protected:
    std::shared_ptr<RPHomeHotNormalProductsViewController> openHotProducts()
    {
        auto screen = open<RPHomeHotNormalProductsViewController>(HomeHotNormalProductsScene{});
        EXPECT_TRUE(settle());
        return screen;
    }
};

TEST_F(RPHomeHotNormalProductsViewControllerTest, AsksForTheChosenTagsProductsAndPagesOn)
{
    platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("42"));
    platform::UserDefaults::standard().set(QStringLiteral("SELECTE_TAGS"), Value::Array{"3", "7"});
    // 24 products in all: page 1 brings 20, page 2 brings the other 4, and asking for page 3 ends
    // the list.
    routeProducts(kProducts, 24, QStringLiteral("result"), Value::Object{}, 50);
    const auto screen = open<RPHomeHotNormalProductsViewController>(HomeHotNormalProductsScene{});
    EXPECT_FALSE(screen->collectionView()) << "the grid comes with the first answer";
    // A progress overlay covers the view during the first request and is gone one second after
    // that request settles.
    EXPECT_EQ(platform::ProgressHUD::hudsOn(screen->view().get()).size(), 1u);
    ASSERT_TRUE(settle());
    advance(1);
    EXPECT_TRUE(platform::ProgressHUD::hudsOn(screen->view().get()).empty());
    EXPECT_EQ(screen->titleLbl->text(), QStringLiteral("热门商品"));

    const Value sent = bodies(kProducts).front();
    // The body carries currentPage starting at 1, number 20 as a JSON number, the stored userId,
    // and the chosen tag ids as strings.
    EXPECT_EQ(sent[QStringLiteral("currentPage")], Value(1));
    EXPECT_EQ(sent[QStringLiteral("number")], Value(20));
    EXPECT_TRUE(sent[QStringLiteral("number")].isNumber());
    EXPECT_EQ(sent[QStringLiteral("userId")], Value("42"));
    EXPECT_EQ(sent[QStringLiteral("tagIdList")], Value(Value::Array{"3", "7"}));

    platform::CollectionView &grid = *screen->collectionView();
    // The grid is inset 10 on each side and starts below the 64-point bar.
    EXPECT_EQ(grid.frame(), QRectF(10, 64, 375 - 20, 667 - 64));
    EXPECT_EQ(grid.frameForHeader(0).height(), 10);
    EXPECT_EQ(grid.frameForItem({0, 0}).size(), RPHomeHotNormalProductsViewController::itemSize());
    // Two cards fit per row: (375 − 25) / 2 − 2 = 173 wide.
    EXPECT_EQ(RPHomeHotNormalProductsViewController::itemSize().width(), (375 - 25) * 0.5 - 2);

    // Scrolling to item 15 of 20 fetches page 2, bringing the total to 24; scrolling to item 19
    // then fetches page 3, which finishes the list.
    scrollTo(grid, 15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->entitys().size(), 24u);
    EXPECT_TRUE(platform::ProgressHUD::hudsOn(screen->view().get()).empty())
        << "only the first request shows it";
    scrollTo(grid, 19);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(screen->isFinished());
    EXPECT_EQ(askedPages(kProducts), (std::vector<qint64>{1, 2, 3}));

    // Back at the top, a pull asks for page 1 again, replaces the list with its 20 items, and
    // clears the finished flag.
    grid.setContentOffset(QPointF());
    pull(*grid.refreshHeader());
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(kProducts).back(), 1);
    EXPECT_EQ(screen->entitys().size(), 20u);
    EXPECT_FALSE(screen->isFinished());
}

TEST_F(RPHomeHotNormalProductsViewControllerTest, NoChosenTagsSendAnEmptyListAndAnEmptyAnswerEndsTheList)
{
    // With no tags stored, tagIdList is still sent, as an empty array.
    routeProducts(kProducts, 0);
    const auto screen = openHotProducts();
    EXPECT_EQ(bodies(kProducts).front()[QStringLiteral("tagIdList")], Value(Value::Array{}));
    ASSERT_TRUE(screen->collectionView()) << "an empty answer still makes the grid";
    EXPECT_EQ(screen->collectionView()->numberOfItems(0), 0);
    EXPECT_TRUE(screen->isFinished());

    routeProducts(kProducts, 3);
    pull(*screen->collectionView()->refreshHeader());
    ASSERT_TRUE(settle());
    // A pull after the list has ended still asks, starting again from page 1.
    EXPECT_EQ(askedPages(kProducts), (std::vector<qint64>{1, 1}));
    EXPECT_EQ(screen->entitys().size(), 3u);
}

TEST_F(RPHomeHotNormalProductsViewControllerTest, FailuresAreShownAndChangeNothing)
{
    store.route(kProducts, refusal(QStringLiteral("服务器异常")));
    const auto failed = openHotProducts();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("服务器异常")});
    EXPECT_FALSE(failed->collectionView()) << "nothing to pull down after a failed first load";
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(top(), failed) << "the screen stays";

    routeProducts(kProducts, 40);
    const auto screen = openHotProducts();
    // Page 1 of the 40 products is loaded; the refusal is routed before the scroll, so only page 2
    // fails, leaving 20 items and the index at 2.
    store.route(kProducts, refusal(QStringLiteral("请稍后再试")));
    scrollTo(*screen->collectionView(), 15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请稍后再试")});
    EXPECT_EQ(screen->entitys().size(), 20u);
    EXPECT_EQ(screen->index(), 2);
}

TEST_F(RPHomeHotNormalProductsViewControllerTest, ACardIsCountedAndOpensItsProduct)
{
    routeProducts(kProducts, 3);
    const auto screen = openHotProducts();
    ASSERT_TRUE(tap(screen->collectionView()->cellForItem({0, 1}).get()));
    const auto detail = top<RPProductDetailViewController>();
    ASSERT_TRUE(detail);
    // The second card, item 1, opens product 2, and the tap records one Product event.
    EXPECT_EQ(detail->productId(), QStringLiteral("2"));
    EXPECT_EQ(events(), QStringList{QStringLiteral("Product")});
}

}  // namespace
