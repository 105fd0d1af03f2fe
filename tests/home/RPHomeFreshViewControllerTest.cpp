/*
 * Tests the flash-sale page against a canned sale whose product end times are set relative to a
 * fixed server clock. It covers the header texts and layout, the countdown taken from the first
 * product, the reload when the countdown ends, pull-to-refresh, closing the page, a refused
 * answer, and the taps that open a product and the cart. sale builds each answer, and a test
 * routes it before the page asks, because each request gets whatever is routed at that moment.
 * saleRequests counts how many times the page has asked.
 */
#include "home/RPHomeFreshViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/RefreshHeader.h"

#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/scenes/HomeFreshScene.h"

#include "home/HomePageFixture.h"
#include "home/RPHomeFreshViewCollectionReusableView.h"

#include "support/Gestures.h"

namespace {

// The server time is in milliseconds, and each end time adds seconds × 1000 to it, so 60 seconds
// gives 1,060,000 − 1,000,000 = 60,000 ms, which the page shows as 60.
constexpr qint64 kServerNow = 1'000'000;
const QString kSale = QStringLiteral("/fresh/product/v4");

class RPHomeFreshViewControllerTest : public HomePageFixture {
protected:
    // A sale whose products end `seconds` after the server's clock, the first one first.
    static Value sale(std::vector<double> seconds)
    {
        Value::Array items;
        for (std::size_t i = 0; i < seconds.size(); ++i) {
            // Products get ids 900, 901 and so on, so the second card opens 901.
            Value item = product(int(900 + i));
            item.insert(QStringLiteral("flashEndTime"), kServerNow + qint64(seconds[i] * 1000));
            items.push_back(item);
        }
        return success(
            Value::Object{{QStringLiteral("currentTime"), kServerNow},
                          {QStringLiteral("freshProduct"), items},
                          {QStringLiteral("freshProductImageUrl"), QString()},
                          {QStringLiteral("freshProductRecommend"), QStringLiteral("每日精选 低至五折")},
                          {QStringLiteral("salesCounts"), 2318},
                          {QStringLiteral("freshProductDescription"), QStringLiteral("每天十点准时开抢")}});
    }

    std::shared_ptr<RPHomeFreshViewController> openPage()
    {
        auto page = open<RPHomeFreshViewController>(HomeFreshScene{});
        EXPECT_TRUE(settle());
        return page;
    }

    int saleRequests() const { return int(store.requests(kSale).size()); }
};

TEST_F(RPHomeFreshViewControllerTest, ShowsTheSaleUnderItsHeaderAndCountsDownFromTheFirstProduct)
{
    store.route(kSale, sale({60, 7200, 30}));
    const auto page = openPage();

    EXPECT_EQ(store.lastRequest(kSale).method, "GET");
    ASSERT_EQ(page->contents().size(), 3u);
    EXPECT_EQ(page->tempTime(), 60) << "the first product's end counts, whatever the others say";
    EXPECT_EQ(page->tagEntity().salesCounts, QStringLiteral("2318人在抢"));
    EXPECT_EQ(page->titleLbl->text(), QStringLiteral("闪购专场"));

    platform::CollectionView &grid = *page->collectView();
    EXPECT_EQ(grid.frame(), QRectF(0, 64, 375, 667 - 64));
    const auto header = std::dynamic_pointer_cast<RPHomeFreshViewCollectionReusableView>(grid.headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->title()->text(), QStringLiteral("2318人在抢"));
    EXPECT_EQ(header->productTitle()->text(), QStringLiteral("每日精选 低至五折"));
    EXPECT_EQ(header->timeLbl()->text(), QStringLiteral("00:00:59"));
    // The header height is the description's measured height at screen width, plus half the width
    // for the picture, 187.5, plus 30.
    EXPECT_EQ(grid.frameForHeader(0).height(),
              page->tagEntity().getFreshRecomdHeigh(platform::screen::width()) + 375 * 0.5 + 30);
    EXPECT_GE(header->frame().bottom(), header->recomdLbl()->frame().bottom())
        << "the description fits in the header";
    // Two cards fit per row, each (375 − 20) / 2 − 7.5 = 170 wide and 88 taller than wide; the
    // first sits 12 from the left and 10 below the header.
    const double cardWidth = (375 - 20) * 0.5 - 7.5;
    EXPECT_EQ(grid.frameForItem({0, 0}),
              QRectF(12, grid.frameForHeader(0).bottom() + 10, cardWidth, cardWidth + 88));

    // A minute of countdown; the tick after it reaches zero asks for the sale again.
    store.route(kSale, sale({120}));
    // After 60 one-second ticks the countdown sits at 0 without asking; only the next tick sends
    // the second request, which loads the one-product sale routed above.
    advance(60);
    EXPECT_EQ(saleRequests(), 1);
    EXPECT_EQ(page->tempTime(), 0);
    advance(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(saleRequests(), 2);
    EXPECT_EQ(page->tempTime(), 120);
    EXPECT_EQ(page->contents().size(), 1u);
}

TEST_F(RPHomeFreshViewControllerTest, ASaleOverOnArrivalIsAskedForOnceMoreAndNotEverySecond)
{
    // This product ended 5 seconds before server time, so the page asks once more, gets the same
    // ended sale, and keeps no timer; 30 more seconds then send nothing.
    store.route(kSale, sale({-5}));
    const auto page = openPage();
    advance(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(saleRequests(), 2) << "the sale is asked for once more";
    EXPECT_FALSE(page->myTimer()) << "still over: no countdown";
    advance(30);
    EXPECT_EQ(saleRequests(), 2);

    // Pulling down still asks, and a new sale counts down again.
    store.route(kSale, sale({10}));
    // pull drags the refresh header, which must stop refreshing once the answer arrives, and the
    // new 10-second sale must start a timer again.
    pull(*page->collectView()->refreshHeader());
    ASSERT_TRUE(settle());
    EXPECT_EQ(saleRequests(), 3);
    EXPECT_FALSE(page->collectView()->refreshHeader()->isRefreshing());
    ASSERT_TRUE(page->myTimer());
    EXPECT_EQ(page->tempTime(), 10);
}

TEST_F(RPHomeFreshViewControllerTest, TheCountdownStopsWhenThePageCloses)
{
    store.route(kSale, sale({5}));
    const auto page = openPage();
    ASSERT_TRUE(page->myTimer());
    // After the page is popped the countdown must stop, so 30 seconds, well past the 5-second end,
    // bring no reload and leave no timer.
    navigation->popViewController(false);
    advance(30);
    EXPECT_EQ(saleRequests(), 1);
    EXPECT_FALSE(page->myTimer());
}

TEST_F(RPHomeFreshViewControllerTest, ARefusedSaleIsShownAndItsButtonClosesThePage)
{
    store.route(kSale, refusal(QStringLiteral("活动已下线")));
    const auto page = openPage();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("活动已下线")});
    EXPECT_TRUE(page->contents().empty());
    // With no sale the header keeps only half the width for the picture plus 30, with no
    // description height.
    EXPECT_EQ(page->collectView()->frameForHeader(0).height(), 375 * 0.5 + 30);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(top(), root);
}

TEST_F(RPHomeFreshViewControllerTest, AProductOpensItsDetailAndTheCartButtonTheCart)
{
    platform::UserDefaults::standard().set(QStringLiteral("productCounts"), QStringLiteral("4"));
    store.route(kSale, sale({60, 60}));
    const auto page = openPage();
    // The cart button shows the count stored under productCounts.
    EXPECT_EQ(page->btn()->countLabel()->text(), QStringLiteral("4"));

    ASSERT_TRUE(tap(page->collectView()->cellForItem({0, 1}).get()));
    const auto detail = top<RPProductDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), QStringLiteral("901"));
    EXPECT_FALSE(detail->isFlash());

    navigation->popViewController(false);
    ASSERT_TRUE(tap(page->btn().get()));
    const auto cart = top<RPNetworkShopCarViewController>();
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->shopTabar(), 0);
    EXPECT_EQ(events(), QStringList{QStringLiteral("Main_shoppingcart")});
}

}  // namespace
