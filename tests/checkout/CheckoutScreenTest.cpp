/*
 * Drives the checkout confirmation screens end to end through CheckoutFixture. A screen is opened
 * for a server cart, a device cart or buy now and then paid, and the test reads back the requests
 * the stubbed store recorded, the alerts shown and the screens pushed. The parameterised suite
 * runs the common path on all three kinds, each with its own creation path. The sequence tests
 * cover repeated taps, failed or cancelled payments, missing addresses or lines, refusals by
 * status, flash-sale timing, the choice of channel and the note editor. Tests that loop over rows
 * pop to the root and settle between rows, so each row starts from the same navigation stack.
 */
#include <gtest/gtest.h>

#include "platform/services/PaymentAggregator.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "ui/shared/CartFile.h"
#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/records/RPAddressListEntity.h"

#include "checkout/CheckoutFixture.h"
#include "checkout/ConfirmationListScreen.h"
#include "checkout/RPLeaveMessageViewController.h"
#include "checkout/RPOrderSureBuyTableViewCell.h"
#include "checkout/RPOrderSureViewController.h"
#include "checkout/RPPaySuccessViewController.h"

#include "support/AnalyticsLog.h"
#include "support/CaseNames.h"

namespace {

// One parameter of the common suite: a name read by NameFromField() for the test's name, the kind
// of screen, and the path the order's creation is posted to.
struct ScreenCase {
    const char *name;
    CheckoutFixture::Kind kind;
    QString creationPath;
};

class EachConfirmationTest : public CheckoutFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EachConfirmationTest, RunsFromTheDefaultAddressToAPaidOrder)
{
    const auto screen = open(GetParam().kind, 2);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->entity);
    // The expected "8" is the default address rather than the list's first entry.
    EXPECT_EQ(screen->entity->addressId, "8") << "the default, not the first";
    // Buy now is expected to charge one line's 1990 fen, while the carts charge two lines, 3980.
    EXPECT_EQ(screen->totals().pay.fen(), GetParam().kind == Kind::BuyNow ? 1990 : 3980);

    pay(*screen);
    const auto made = store.requests(GetParam().creationPath);
    ASSERT_EQ(made.size(), 1u);
    const Value &line = made[0].json->at(0);
    EXPECT_EQ(line["addressId"], Value("8"));
    EXPECT_EQ(line["description"], Value(""));
    // The requestId must not be empty, because it keys the purchase as a single order.
    EXPECT_FALSE(line["requestId"].text().isEmpty()) << "the purchase's idempotency key";
    const auto prepared = store.requests("/order/paypre");
    ASSERT_EQ(prepared.size(), 1u);
    const Value &entry = prepared[0].json->at(0);
    // The preparation sends the amount as whole fen in text, matching totals().pay.
    EXPECT_EQ(entry["amount"], Value(GetParam().kind == Kind::BuyNow ? "1990" : "3980"));
    EXPECT_EQ(entry["orderId"], Value("88"));
    EXPECT_EQ(entry["order_no"], Value("2026121200000088"));
    EXPECT_EQ(entry["channel"], Value("alipay"));
    // A paid order ends on the payment-success screen with no alert and one analytics record for
    // the default alipay channel.
    EXPECT_TRUE(std::dynamic_pointer_cast<RPPaySuccessViewController>(navigation->topViewController()));
    EXPECT_TRUE(visibleAlerts().empty());
    EXPECT_EQ(recordedAnalytics().filter("alipay").size(), 1);
}

// The order carries each line's amount and freight back as the store wrote them when it priced the
// lines, trailing zeros and all, while the totals count them as amounts.
TEST_P(EachConfirmationTest, TheOrderSendsTheStoresLineAmountsAsItWroteThem)
{
    // Trailing zeros in "20.00" and "10.50" would be lost if the line texts were rebuilt from fen.
    routePricing(QStringLiteral("20.00"), QStringLiteral("10.50"));
    const auto screen = open(GetParam().kind, 2);
    ASSERT_TRUE(screen);
    // Each line's freight is 10.50: one line for buy now gives 1050 fen, and two lines for the
    // carts give 2100.
    EXPECT_EQ(screen->totals().post.fen(), GetParam().kind == Kind::BuyNow ? 1050 : 2100);

    pay(*screen);
    const auto made = store.requests(GetParam().creationPath);
    ASSERT_EQ(made.size(), 1u);
    for (const Value &line : made[0].json->array()) {
        EXPECT_EQ(line["allPrice"], Value("20.00"));
        EXPECT_EQ(line["postPrice"], Value("10.50"));
    }
}

// Buy now posts its order to "/order/add" and the two carts post to "/order/add/v3".
INSTANTIATE_TEST_SUITE_P(
    Checkout, EachConfirmationTest,
    ::testing::Values(ScreenCase{"server_cart", CheckoutFixture::Kind::ServerCart, "/order/add/v3"},
                      ScreenCase{"device_cart", CheckoutFixture::Kind::DeviceCart, "/order/add/v3"},
                      ScreenCase{"buy_now", CheckoutFixture::Kind::BuyNow, "/order/add"}),
    NameFromField());

using CheckoutSequenceTest = CheckoutFixture;

TEST_F(CheckoutSequenceTest, OnePurchaseMakesOneOrderWhateverTheTaps)
{
    payWith("cancel");
    const auto screen = open(Kind::ServerCart);
    // The second pay() comes while the first still runs, as isBusy shows, and must not make a
    // second order.
    screen->pay();
    screen->pay();
    EXPECT_TRUE(screen->isBusy());
    awaitOutcome(*screen);
    EXPECT_EQ(store.requests("/order/add/v3").size(), 1u) << "the second tap came while the first ran";

    // The cancelled payment shows "支付失败"; confirming it opens the new order's detail, whose
    // preView is the navigation's root.
    ASSERT_EQ(alertMessages(), QStringList{"支付失败"});
    ASSERT_TRUE(tapAlertButton("确认"));
    advance(1);
    const auto detail = opened<MyIndentDetailsScene>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->inputs->orderId, "88");
    EXPECT_EQ(detail->inputs->addressId, "8");
    EXPECT_EQ(detail->inputs->preView.lock(), navigation->viewControllers().front());

    // Coming back from the detail to the same confirmation keeps its order, so paying again only
    // prepares a second payment.
    navigation->popViewController(false);
    settle();
    pay(*screen);
    EXPECT_EQ(store.requests("/order/add/v3").size(), 1u) << "the order exists: only its payment again";
    EXPECT_EQ(store.requests("/order/paypre").size(), 2u);
}

TEST_F(CheckoutSequenceTest, SeveralOrdersAtOnceOpenTheOrderListAfterAFailedPayment)
{
    // "88:89" answers two order ids joined by a colon; a device cart's failed payment then opens
    // the order list rather than one detail.
    routeCreation("88:89");
    payWith("fail");
    const auto screen = open(Kind::DeviceCart, 2);
    pay(*screen);
    ASSERT_TRUE(tapAlertButton("确认"));
    advance(1);
    EXPECT_TRUE(opened<MyIndentTableScene>());
}

// Buy now makes one order: whatever ids the store answers, its own failed payment opens that order.
TEST_F(CheckoutSequenceTest, BuyNowsFailedPaymentAlwaysOpensTheOrdersDetail)
{
    // With the same two-id answer, buy now passes the joined text "88:89" to the detail as a
    // single orderId.
    routeCreation("88:89");
    // A charge the aggregator cannot start: the confirmation gets the failure itself.
    store.route("/order/paypre", reply(0, {{"charge", Value::Object{{"channel", "alipay"}}}}));
    pay(*open(Kind::BuyNow));
    ASSERT_EQ(alertMessages(), QStringList{"支付失败"});
    ASSERT_TRUE(tapAlertButton("确认"));
    advance(1);
    const auto detail = opened<MyIndentDetailsScene>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->inputs->orderId, "88:89");
}

// A payment's result reaches buy now either way the aggregator answers: through the return address,
// which the application routes from the current screen, or through the confirmation's own completion.
// A paid order shows the payment-success screen; an unpaid one, once "支付失败" is closed, its detail.
TEST_F(CheckoutSequenceTest, BuyNowRoutesTheResultWhicheverWayItComes)
{
    using Answer = platform::PaymentAggregator::Answer;
    const struct {
        const char *name;
        Answer way;
        QString result;
    } rows[] = {
        {"paid, through the return address", Answer::ThroughReturnAddress, "success"},
        {"paid, through the completion", Answer::ThroughCompletion, "success"},
        {"cancelled, through the return address", Answer::ThroughReturnAddress, "cancel"},
        {"cancelled, through the completion", Answer::ThroughCompletion, "cancel"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // answerThrough sets which way the shared aggregator delivers this row's result.
        platform::PaymentAggregator::shared().answerThrough(row.way);
        payWith(row.result);
        // The opened-URL count is taken before paying, so the row can tell whether its result came
        // back through the return address.
        const qsizetype returns = platform::PaymentAggregator::shared().openedUrls().size();
        const auto screen = open(Kind::BuyNow);
        ASSERT_TRUE(screen);
        pay(*screen);
        EXPECT_EQ(platform::PaymentAggregator::shared().openedUrls().size() - returns,
                  row.way == Answer::ThroughReturnAddress ? 1 : 0);
        if (row.result == "success") {
            EXPECT_TRUE(visibleAlerts().empty());
            EXPECT_TRUE(
                std::dynamic_pointer_cast<RPPaySuccessViewController>(navigation->topViewController()));
        } else {
            ASSERT_EQ(alertMessages(), QStringList{"支付失败"});
            ASSERT_TRUE(tapAlertButton("确认"));
            advance(1);
            const auto detail = opened<MyIndentDetailsScene>();
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->inputs->orderId, "88");
            EXPECT_EQ(detail->inputs->orderSnStr, "2026121200000088");
            EXPECT_EQ(detail->inputs->addressId, "8");
            EXPECT_EQ(detail->inputs->preView.lock(), navigation->viewControllers().front());
        }
        // Each row returns to the root so the next row opens a fresh buy-now screen.
        navigation->popToRootViewController(false);
        settle();
    }
}

// The payment sheet asks the shopper as soon as the order is made and its payment prepared: the
// overlay of the making is gone by then, not left behind the sheet.
TEST_F(CheckoutSequenceTest, TheOverlayOfTheOrdersMakingGoesWhenThePaymentSheetAsks)
{
    payWith("");
    const auto screen = open(Kind::BuyNow);
    // screen->pay() is called directly and the loop is pumped by hand, so the "正在生成订单" overlay can
    // be seen while the order is being made.
    screen->pay();
    const auto overlays = platform::ProgressHUD::hudsOn(screen->view().get());
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays.front()->labelText(), "正在生成订单");
    // Pumps until the payment sheet shows, then advance(0.5) gives the overlay time to go before
    // the check.
    pumpUntil([] { return !platform::ActionSheet::visibleSheets().empty(); });
    advance(0.5);
    EXPECT_TRUE(platform::ProgressHUD::hudsOn(screen->view().get()).empty());
    EXPECT_FALSE(screen->isBusy());

    // Cancelling on the sheet ends as a failed payment, "支付失败".
    ASSERT_TRUE(tapAlertButton("取消"));
    awaitOutcome(*screen);
    EXPECT_EQ(alertMessages(), QStringList{"支付失败"});
}

TEST_F(CheckoutSequenceTest, OnlyTheDeviceCartsCheckoutEmptiesTheDeviceCart)
{
    const struct {
        const char *name;
        Kind kind;
        bool empties;
    } rows[] = {{"server cart", Kind::ServerCart, false},
                {"device cart", Kind::DeviceCart, true},
                {"buy now", Kind::BuyNow, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row writes one product to the device cart's file again, so only the device cart's
        // checkout is expected to leave the file empty.
        auto kept = std::make_shared<RPProductDetailEntity>(*product());
        kept->skuProps = "12:102";
        kept->buyNum = "1";
        kept->buyMax = "5";
        ASSERT_TRUE(CartFile::save(dataFolder(), {kept}));
        pay(*open(row.kind));
        EXPECT_EQ(CartFile::read(dataFolder()).empty(), row.empties);
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(CheckoutSequenceTest, WithoutAnAddressPayingAsksForOneFirst)
{
    // An empty address list leaves the screen with no entity.
    routeAddresses({});
    const auto screen = open(Kind::DeviceCart);
    EXPECT_FALSE(screen->entity);
    screen->pay();
    EXPECT_EQ(alertMessages(), QStringList{"请选择送货地址"});
    ASSERT_TRUE(tapAlertButton("确认"));
    advance(1);
    EXPECT_TRUE(opened<AddressAddTableScene>());
    EXPECT_TRUE(store.requests("/order/add/v3").empty());
}

TEST_F(CheckoutSequenceTest, WithoutADefaultAddressTheFirstIsUsed)
{
    // Both addresses carry "0" in their second field, and the first, "7", is the one chosen.
    routeAddresses({address("7", "0"), address("9", "0")});
    const auto screen = open(Kind::DeviceCart);
    ASSERT_TRUE(screen->entity);
    EXPECT_EQ(screen->entity->addressId, "7");
}

// A creation the store calls a success but names no order for is no order: nothing is paid or emptied.
TEST_F(CheckoutSequenceTest, ACreationWithoutAnOrderIdStopsAndKeepsTheDeviceCart)
{
    auto kept = std::make_shared<RPProductDetailEntity>(*product());
    kept->skuProps = "12:102";
    kept->buyNum = "1";
    kept->buyMax = "5";
    ASSERT_TRUE(CartFile::save(dataFolder(), {kept}));
    // The creation reply reports success with an orderSn but no orderId.
    store.route("/order/add/v3", reply(0, {{"orderSn", "2026121200000088"}}));
    const auto screen = open(Kind::DeviceCart);
    pay(*screen);
    // The flow stops before preparation: the cart file keeps its product, orderId stays empty and
    // the screen is no longer busy.
    EXPECT_EQ(alertMessages(), QStringList{"服务器异常"});
    EXPECT_EQ(CartFile::read(dataFolder()).size(), 1u);
    EXPECT_TRUE(store.requests("/order/paypre").empty());
    EXPECT_TRUE(screen->orderId().isEmpty());
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(CheckoutSequenceTest, APurchaseWithoutLinesIsRefusedBeforeAnyOrder)
{
    // With zero lines, the purchase is refused with "没有可结算的商品" before any request is made.
    const auto screen = open(Kind::DeviceCart, 0);
    screen->pay();
    EXPECT_EQ(alertMessages(), QStringList{"没有可结算的商品"});
    settle();
    EXPECT_TRUE(store.requests("/order/add/v3").empty());
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(CheckoutSequenceTest, TheServerCartSendsItsLinesAsAddOnTypeOne)
{
    const auto screen = open(Kind::ServerCart, 2);
    pay(*screen);
    // Both the pricing request and the creation carry plusType "1" on every line.
    for (const char *path : {"/order/postprice", "/order/add/v3"}) {
        SCOPED_TRACE(path);
        for (const Value &line : store.lastRequest(path).json->array())
            EXPECT_EQ(line["plusType"], Value("1"));
    }
}

// The store takes an order's goods out of the server cart as it makes the order: from then on the cart
// button shows the cart that remains, whether the payment goes through or not.
TEST_F(CheckoutSequenceTest, AServerCartsOrderLeavesTheBadgeShowingTheCartThatRemains)
{
    // The store's cart list answers empty after the order, so the badge has nothing left to count.
    store.route("/cart/order/list", reply(0, {{"result", Value::Array{}}}));
    routeCreation("88:89");  // the goods of two sellers make two orders
    RPSHopDateButton button;
    for (const char *result : {"cancel", "success"}) {
        SCOPED_TRACE(result);
        // The cart's last answer: two lines of four goods, all chosen.
        platform::UserDefaults::standard().set(QStringLiteral("productCounts"), QStringLiteral("4"));
        platform::UserDefaults::standard().set(QStringLiteral("shopCarTotal"), QStringLiteral("2"));
        button.addShopCounts();
        ASSERT_EQ(button.countLabel()->text(), "4");

        payWith(result);
        pay(*open(Kind::ServerCart, 2));
        closeAlerts();
        // Whether the payment is cancelled or paid, the label hides, because making the orders
        // already took the goods out of the server cart.
        EXPECT_TRUE(button.countLabel()->isHidden()) << button.countLabel()->text().toStdString();
    }
}

TEST_F(CheckoutSequenceTest, APickedAddressStandsWhenTheScreenComesBack)
{
    const auto screen = open(Kind::BuyNow);
    // Counts the address-list requests so far, to show that coming back does not fetch the list
    // again and overwrite the pick.
    const int asked = int(store.requests("/order/address/list").size());
    screen->changeAddress();
    settle();
    const auto list = opened<AdressListScene>();
    ASSERT_TRUE(list);
    // The list holds the confirmation weakly as its receiver; the test plays the list's part by
    // setting the picked entity and isRequset on it.
    const auto receiver = list->inputs->receiver.lock();
    auto picked = std::make_shared<RPAddressListEntity>();
    picked->addressId = "7";
    receiver->setEntity(picked);
    receiver->setIsRequset(true);
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(int(store.requests("/order/address/list").size()), asked);
    EXPECT_EQ(screen->entity->addressId, "7");
}

// What follows a refused creation or payment preparation, by screen and status.
TEST_F(CheckoutSequenceTest, RefusalsLeavePriceAgainOrStayAsTheScreenSays)
{
    // Stays keeps the confirmation on top, PricesAgain also posts one more pricing request, and
    // Leaves pops the confirmation.
    enum Next { Stays, PricesAgain, Leaves };
    const struct {
        const char *name;
        Kind kind;
        const char *path;
        int status;
        Next next;
    } rows[] = {
        {"server cart, creation -801", Kind::ServerCart, "/order/add/v3", -801, Leaves},
        {"server cart, creation -88", Kind::ServerCart, "/order/add/v3", -88, Leaves},
        {"server cart, creation -802", Kind::ServerCart, "/order/add/v3", -802, Leaves},
        {"server cart, creation other", Kind::ServerCart, "/order/add/v3", -1, Stays},
        {"server cart, preparation -802", Kind::ServerCart, "/order/paypre", -802, Stays},
        {"device cart, creation -801", Kind::DeviceCart, "/order/add/v3", -801, PricesAgain},
        {"device cart, creation -88", Kind::DeviceCart, "/order/add/v3", -88, Stays},
        {"device cart, creation -802", Kind::DeviceCart, "/order/add/v3", -802, Stays},
        {"device cart, preparation -801", Kind::DeviceCart, "/order/paypre", -801, Stays},
        {"buy now, creation -801", Kind::BuyNow, "/order/add", -801, PricesAgain},
        {"buy now, creation -88", Kind::BuyNow, "/order/add", -88, Stays},
        {"buy now, preparation -801", Kind::BuyNow, "/order/paypre", -801, PricesAgain},
        {"buy now, preparation -802", Kind::BuyNow, "/order/paypre", -802, Leaves},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto screen = open(row.kind);
        // The refusal is routed after open, so the screen's own loading succeeds; the status
        // decides what follows the confirmed alert.
        store.route(row.path, refusal(row.status, "商品信息有变"));
        const auto priced = store.requests("/order/postprice").size();
        pay(*screen);
        ASSERT_EQ(alertMessages(), QStringList{"商品信息有变"});
        EXPECT_FALSE(screen->isBusy());
        ASSERT_TRUE(tapAlertButton("确认"));
        settle();
        EXPECT_EQ(navigation->topViewController() == screen, row.next != Leaves);
        EXPECT_EQ(store.requests("/order/postprice").size(), priced + (row.next == PricesAgain ? 1 : 0));
        // No row opens an order's detail, whatever the screen or status.
        EXPECT_TRUE(opened<MyIndentDetailsScene>() == nullptr);

        navigation->popToRootViewController(false);
        settle();
        // Restores a one-id creation for the next row; the refused preparation is either routed
        // again by the next row or never reached, because that row's creation is refused first.
        routeCreation("88");
        store.route("/order/paypre", refusal(-1, "unused"));
    }
}

// Buy now checks a flash sale's end against the store's clock before it makes the order.
TEST_F(CheckoutSequenceTest, AFlashSaleIsBoughtUntilItsEndAndThenPricedAgainAtTheMarketPrice)
{
    const struct {
        const char *name;
        TestReply clock;
        bool orders;
        QString alert;
    } rows[] = {
        {"the last second", TestReply::json(reply(0, {{"currentTime", 1'700'000'100'000LL}})), true, {}},
        {"ended", TestReply::json(reply(0, {{"currentTime", 1'700'000'101'000LL}})), false, "闪电购已结束"},
        {"no time in the answer", TestReply::json(reply(0)), false, "服务器异常"},
        {"clock unreachable", TestReply::raw(500, "text/html", "<html>oops</html>"), false, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store.route("/user/cutime", row.clock);
        const auto screen = open(Kind::BuyNow, 1, /*flash=*/true);
        // A flash line is priced at its flash price of 9.90 before any clock check.
        EXPECT_EQ(store.lastRequest("/order/postprice").json->at(0)["allPrice"], Value("9.90"));
        const auto made = store.requests("/order/add").size();
        pay(*screen);
        EXPECT_EQ(store.requests("/order/add").size(), made + (row.orders ? 1 : 0));
        // Each row that does not order shows exactly one alert; the alert text for the unreachable
        // clock is not pinned.
        if (!row.orders) {
            ASSERT_EQ(alertMessages().size(), 1);
            if (!row.alert.isEmpty()) {
                EXPECT_EQ(alertMessages().front(), row.alert);
            }
            EXPECT_FALSE(screen->isBusy());
            ASSERT_TRUE(tapAlertButton("确认"));
            settle();
        }
        // After the end-of-sale alert is confirmed, the line is priced again at 19.90 with isFlash
        // "0".
        if (row.alert == "闪电购已结束") {
            const Value line = store.lastRequest("/order/postprice").json->at(0);
            EXPECT_EQ(line["allPrice"], Value("19.90")) << "priced again at the market price";
            EXPECT_EQ(line["isFlash"], Value("0"));
        }
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(CheckoutSequenceTest, TheChannelRowsChooseWhatIsPaidWith)
{
    // Row 0 of section 2 is the preselected channel, and tapping row 1 moves the selection to it.
    const auto screen = std::dynamic_pointer_cast<RPOrderSureViewController>(open(Kind::BuyNow));
    ASSERT_TRUE(screen);
    platform::TableView &table = *screen->tableView;
    const auto row = [&](int index) {
        return std::dynamic_pointer_cast<RPOrderSureBuyTableViewCell>(table.cellForRow({2, index}));
    };
    EXPECT_TRUE(row(0)->button->isSelected());
    EXPECT_FALSE(row(1)->button->isSelected());
    ASSERT_TRUE(tap(row(1).get()));
    window().layoutIfNeeded();
    EXPECT_FALSE(row(0)->button->isSelected());
    EXPECT_TRUE(row(1)->button->isSelected());

    pay(*screen);
    // The second row's channel is "wx", which is recorded in analytics as "wechatpay".
    EXPECT_EQ(store.lastRequest("/order/paypre").json->at(0)["channel"], Value("wx"));
    EXPECT_EQ(recordedAnalytics().filter("wechatpay").size(), 1);
}

// A device without WeChat cannot pay a charge for WeChat Pay: the shopper is told, the order stays.
TEST_F(CheckoutSequenceTest, WeChatPayOnADeviceWithoutWeChatStopsWithTheOrderUnpaid)
{
    // The settings mark the weixin scheme as having no app on the device.
    changeSettings([](platform::Settings &settings) { settings.standIns.schemesWithoutApp = {"weixin"}; });
    const qsizetype returns = platform::PaymentAggregator::shared().openedUrls().size();
    const auto screen = open(Kind::ServerCart);
    screen->chooseChannel("wx");
    pay(*screen);
    EXPECT_EQ(alertMessages(), QStringList{"该设备没有安装微信"});
    advance(1);
    // After a second of advanced time the overlay is gone, and no payment URL was opened.
    EXPECT_TRUE(platform::ProgressHUD::hudsOn(screen->view().get()).empty()) << "the overlay is gone";
    EXPECT_EQ(platform::PaymentAggregator::shared().openedUrls().size(), returns) << "nothing was paid";
    // The order was made as "88", and the screen stays on top for another try.
    EXPECT_EQ(screen->orderId(), "88");
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(CheckoutSequenceTest, TheNoteEditorSavesAtMostFiftyCharacters)
{
    const struct {
        const char *name;
        QString typed;
        bool closes;
        QString note;  // the confirmation's note afterwards
    } rows[] = {
        {"fifty", QString(50, QChar(u'好')), true, QString(50, QChar(u'好'))},
        {"fifty-one", QString(51, QChar(u'好')), false, "先前"},
        {"two blanks", "  ", true, "先前"},
        {"emptied", "", true, ""},
    };
    const auto screen = open(Kind::DeviceCart);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the note "先前", which the editor must show when it opens.
        screen->setRemarkStr("先前");
        screen->pushLeaveMessage();
        settle();
        const auto editor =
            std::dynamic_pointer_cast<RPLeaveMessageViewController>(navigation->topViewController());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->textView->text(), "先前");
        editor->textView->setText(row.typed);
        editor->doneAction();
        settle();
        EXPECT_EQ(navigation->topViewController() == screen, row.closes);
        EXPECT_EQ(screen->remarkStr, row.note);
        // The refused note's alert is dismissed with "确定", and the editor is popped by hand to
        // return to the confirmation.
        if (!row.closes) {
            EXPECT_EQ(alertMessages(), QStringList{"字符个数不能大于50"});
            ASSERT_TRUE(tapAlertButton("确定"));
            navigation->popViewController(false);
            settle();
        }
    }
    screen->setRemarkStr("请周末送");
    pay(*screen);
    // The last note set is the one the creation sends as description.
    EXPECT_EQ(store.lastRequest("/order/add/v3").json->at(0)["description"], Value("请周末送"));
}

}  // namespace
