/*
 * Tests the pay screen for an order made before. PayScene hands it the order's ids, its number and
 * the amount to show. The screen loads the lines from /order/detail and enables paying only after
 * that. It sends /order/paypre with the amount in whole fen, refuses orders that can't be read or
 * have no lines with a toast, and answers an unfinished payment with an alert, staying put.
 */
#include "checkout/RPPayViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"

#include "ui/shared/scenes/PayScene.h"

#include "checkout/CheckoutFixture.h"
#include "checkout/RPPaySuccessViewController.h"

#include "support/AnalyticsLog.h"

namespace {

// Paying an order made before: its lines come from the store's order detail.
class RPPayViewControllerTest : public CheckoutFixture {
protected:
    // Builds one order-detail line with count 1, fixed SKU props, not a flash sale and no postage;
    // allPrice may be a number or a string, and the tests pass both.
    static Value orderLine(const QString &productId, const QString &title, const Value &allPrice)
    {
        return Value::Object{{"productId", productId}, {"title", title}, {"count", 1},
                             {"skuProps", "12:102"},   {"isFlash", 0},   {"allPrice", allPrice},
                             {"postPrice", 0}};
    }

    // Pushes a PayScene with fixed ids and order number and the given amount to show. It uses
    // EXPECT rather than ASSERT because ASSERT can't return a value, so a failed cast returns
    // null.
    std::shared_ptr<RPPayViewController> openPay(const QString &shown = "20")
    {
        SceneOpener::push(*navigation->topViewController(),
                          PayScene{"88", "8", "2026121200000088123456", shown});
        const auto screen = std::dynamic_pointer_cast<RPPayViewController>(navigation->topViewController());
        EXPECT_TRUE(screen);
        return screen;
    }
};

TEST_F(RPPayViewControllerTest, PaysTheOrdersLinesOnceTheyHaveLoaded)
{
    // A numeric 19.9 and a string "0.1" sum to 20.00, which goes to the store as 2000 fen.
    store.route("/order/detail", reply(0, {{"result", Value::Array{orderLine("1001", "棉麻衬衫", 19.9),
                                                                   orderLine("1002", "袜子", "0.1")}}}));
    const auto screen = openPay();
    EXPECT_EQ(screen->priceLbl->text(), "￥20.00");
    EXPECT_FALSE(screen->payBtn->isEnabled()) << "nothing to pay before the lines are in";
    settle();
    EXPECT_EQ(store.lastRequest("/order/detail").json.value()["orderId"], Value("88"));
    ASSERT_TRUE(screen->payBtn->isEnabled());

    ASSERT_TRUE(tap(screen->clickWxBtn.get()));
    pay(*screen, [&] { ASSERT_TRUE(tap(screen->payBtn.get())); });
    const Value sent = *store.lastRequest("/order/paypre").json;
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0)["amount"], Value("2000")) << "19.9 + 0.1 yuan in whole fen";
    EXPECT_EQ(sent.at(0)["channel"], Value("wx"));
    EXPECT_EQ(sent.at(0)["subject"], Value("棉麻衬衫"));
    // The order number sent is the first 20 of the 22 digits PayScene was given.
    EXPECT_EQ(sent.at(0)["order_no"], Value("20261212000000881234"));
    // The request holds two entries; only the first carries the amount.
    EXPECT_TRUE(sent.at(1)["amount"].isMissing());
    EXPECT_EQ(recordedAnalytics().filter("wechatpay").size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<RPPaySuccessViewController>(navigation->topViewController()));
}

// An amount a float cannot hold exactly is shown and charged to the fen: 30.2 is 30.20, never 30.19.
TEST_F(RPPayViewControllerTest, TheAmountIsExactToTheFen)
{
    // Given as the double 30.2, the amount must still be charged as 3020 fen, not rounded down to
    // 3019.
    store.route("/order/detail", reply(0, {{"result", Value::Array{orderLine("1001", "棉麻衬衫", 30.2)}}}));
    const auto screen = openPay("30.2");
    EXPECT_EQ(screen->priceLbl->text(), "￥30.20");
    settle();
    pay(*screen, [&] { screen->donePay(); });
    EXPECT_EQ(store.lastRequest("/order/paypre").json->at(0)["amount"], Value("3020"));
}

TEST_F(RPPayViewControllerTest, AnOrderThatCannotBeReadOrHasNoLinesIsNotPaid)
{
    const struct {
        const char *name;
        Value detail;
        bool enabled;
        QString toast;
    } rows[] = {
        {"refused", refusal(-1, "订单不存在"), false, "请求失败"},
        {"no lines", reply(0, {{"result", Value::Array{}}}), true, "订单中没有商品"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store.route("/order/detail", row.detail);
        const auto screen = openPay();
        settle();
        EXPECT_EQ(screen->payBtn->isEnabled(), row.enabled);
        screen->donePay();
        EXPECT_TRUE(toasts(screen->view().get()).contains(row.toast));
        settle();
        EXPECT_TRUE(store.requests("/order/paypre").empty());
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(RPPayViewControllerTest, AnUnfinishedPaymentOnlySaysSo)
{
    // The payment is set to end as "cancel", so the screen shows 支付失败 and, after 确认, stays on top.
    payWith("cancel");
    store.route("/order/detail",
                reply(0, {{"result", Value::Array{orderLine("1001", "棉麻衬衫", "19.90")}}}));
    const auto screen = openPay();
    settle();
    pay(*screen, [&] { screen->donePay(); });
    EXPECT_EQ(alertMessages(), QStringList{"支付失败"});
    ASSERT_TRUE(tapAlertButton("确认"));
    settle();
    EXPECT_EQ(navigation->topViewController(), screen) << "no order screen: the shopper is paying it here";
}

}  // namespace
