/*
 * Tests RPProductDetailBottomView on an opened product page. It covers the cart badge shown from
 * the stored productCounts, the bar's layout in fifths of the width, and what the cart and buy
 * buttons do for flash and ordinary products and for a missing login. It also checks the countdown
 * title on the cart button. SetUp calls CartBadge::followSession so that a log-out reaches the
 * badge while the page is shown.
 */
#include "product/RPProductDetailBottomView.h"

#include "platform/foundation/Timer.h"
#include "platform/ui/Label.h"

#include "ui/base/RPTabBarBtn.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/Session.h"

#include "product/DetailFixture.h"
#include "product/RPProductDetailSkuView.h"

namespace {

class ProductDetailBarsTest : public DetailFixture {
protected:
    void SetUp() override
    {
        DetailFixture::SetUp();
        CartBadge::followSession();  // as the app does at launch
    }

    RPProductDetailBottomView &bar() const { return *detail->bottomView(); }
};

TEST_F(ProductDetailBarsTest, TheBadgeShowsTheStoredCountUpToNinetyNine)
{
    open();
    struct Case {
        Value stored;
        bool hidden;
        const char *text;
    };
    // Counts from 1 to 99 show as stored; 0, negatives and a missing value hide the badge; 120
    // shows "...". The text of hidden cases is not checked.
    for (const Case &c :
         {Case{"5", false, "5"}, Case{"0", true, "0"}, Case{"-3", true, "-3"}, Case{Value(), true, "(null)"},
          Case{"99", false, "99"}, Case{"120", false, "..."}}) {
        SCOPED_TRACE(c.stored.toJson().toStdString());
        platform::UserDefaults::standard().set("productCounts", c.stored);
        bar().changShopCarCount();
        EXPECT_EQ(bar().countLabel()->isHidden(), c.hidden);
        if (!c.hidden) {
            EXPECT_EQ(bar().countLabel()->text(), c.text);
        }
    }
    // With a fifth of 375 being 75, the badge sits at x = 75 − 75 / 1.9 ≈ 35.5. Add-to-cart starts
    // at 75 and buy at 225, each 2 × 75 − 5 = 145 wide.
    const double fifth = 375 / 5.0;
    EXPECT_EQ(bar().countLabel()->frame(), QRectF(fifth - fifth / 1.9, 3, 15, 15));
    EXPECT_EQ(bar().addShopBtn()->frame(), QRectF(fifth, 5, 2 * fifth - 5, 39));
    EXPECT_EQ(bar().buyBtn()->frame(), QRectF(3 * fifth, 5, 2 * fifth - 5, 39));
}

TEST_F(ProductDetailBarsTest, WhileThePageIsShownTheBadgeFollowsALogOutToTheDevicesCart)
{
    platform::UserDefaults::standard().set("productCounts", "5");
    open();
    ASSERT_EQ(bar().countLabel()->text(), "5");
    store.route("/cart/order/list", Value::Object{{"status", 0},
                                                  {"productCounts", 3},
                                                  {"result", Value::Array{Value::Object{{"status", 0}}}}});

    Session::logOut();
    // The badge hides as soon as the log-out happens, before the cart list reply arrives.
    EXPECT_TRUE(bar().countLabel()->isHidden()) << "the log-out's count";
    ASSERT_TRUE(settle());
    EXPECT_FALSE(bar().countLabel()->isHidden());
    // After settling, the cart list reply's productCounts of 3 replaces the stored 5.
    EXPECT_EQ(bar().countLabel()->text(), "3") << "the device's cart";
}

TEST_F(ProductDetailBarsTest, ASoldOutFlashSaleOpensNoSheetAndBuyingNeedsALoginFirst)
{
    shape.flash = true;
    // A flash product with buyMax "0" counts as sold out: both buttons alert and no SKU request is
    // sent.
    shape.buyMax = "0";
    open();
    storeLogin("42", "tk");
    for (const auto &button : {bar().addShopBtn(), bar().buyBtn()}) {
        ASSERT_TRUE(tap(button.get()));
        EXPECT_EQ(alertMessages(), QStringList{"该商品已售完"});
        closeAlerts();
    }
    EXPECT_EQ(requestCount("/order/sku"), 0);

    storeLogin("0", "");
    // "0", an empty string, null and a missing userId each count as logged out. The buy button
    // then pushes the login screen without an alert, and the 0.4 seconds let the push finish.
    for (const Value &userId : {Value("0"), Value(""), Value::null(), Value()}) {
        platform::UserDefaults::standard().set("userId", userId);
        ASSERT_TRUE(tap(bar().buyBtn().get()));
        advance(0.4);
        EXPECT_TRUE(std::dynamic_pointer_cast<StandInLogin>(navigation->topViewController()))
            << userId.toJson().toStdString();
        EXPECT_TRUE(alertMessages().isEmpty());
        navigation->popViewController(false);
        ASSERT_TRUE(settle());
    }
}

TEST_F(ProductDetailBarsTest, AnOrdinaryProductOpensTheSheetFromBothButtonsWhateverItsStock)
{
    // Unlike a flash sale, an ordinary product with buyMax "0" still opens the sheet.
    shape.buyMax = "0";
    open();
    storeLogin("42", "tk");
    ASSERT_TRUE(tap(bar().addShopBtn().get()));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(detail->skuView());
    EXPECT_EQ(detail->skuView()->productId, "1001") << "mode 1";
    detail->timeForShareView();
    ASSERT_TRUE(tap(bar().buyBtn().get()));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(detail->skuView());
    // The sheet opened by the buy button carries an empty productId, while the one from
    // add-to-cart carries "1001".
    EXPECT_EQ(detail->skuView()->productId, "") << "mode 2";
}

TEST_F(ProductDetailBarsTest, TheHoldTimeCountsDownOnTheCartButtonWithoutHours)
{
    open();
    RPProductDetailBottomView &cart = bar();
    EXPECT_EQ(cart.shopBtn()->currentTitle(), "购物车");
    EXPECT_FALSE(cart.timer());

    // Five seconds show as m:ss and count down one per second. On the fifth tick the title returns
    // to its plain text and stays there.
    cart.initWithTime(5);
    QStringList titles{cart.shopBtn()->currentTitle()};
    for (int second = 0; second < 6; ++second) {
        advance(1.0);
        titles.append(cart.shopBtn()->currentTitle());
    }
    EXPECT_EQ(titles, (QStringList{"0:05", "0:04", "0:03", "0:02", "0:01", "购物车", "购物车"}));
    EXPECT_FALSE(cart.timer()) << "the timer stops once the time is used up";
    EXPECT_EQ(cart.shopBtn()->currentTitleColor(), QColor("#333333"));

    // 3700 seconds is 1 hour 1 minute 40 seconds; hours are dropped, so "1:40" shows in red. 754
    // seconds is 12 × 60 + 34, giving "12:34".
    cart.initWithTime(3700);
    EXPECT_EQ(cart.shopBtn()->currentTitle(), "1:40");
    EXPECT_EQ(cart.shopBtn()->currentTitleColor(), QColor("#f84e4e"));
    cart.initWithTime(754);
    EXPECT_EQ(cart.shopBtn()->currentTitle(), "12:34");
    // Zero restores the plain title and leaves no timer.
    cart.initWithTime(0);
    EXPECT_EQ(cart.shopBtn()->currentTitle(), "购物车");
    EXPECT_FALSE(cart.timer());
}

}  // namespace
