/*
 * Checks the SKU chooser sheet of the product-detail screen and two helpers it uses: skukey, which
 * builds "property:value;" keys and readable descriptions, and SkuChipLayout, which wraps value
 * chips into lines. choose taps a chip and waits for the /order/sku/detail stock answer, and
 * confirm taps the sheet's button. Tests then check the top view, the stepper, bodies posted to
 * /cart/order/add, stored defaults and the screen pushed next. Stock, cart and clock answers are
 * routed per test.
 */
#include "product/RPProductDetailSkuView.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/text/FixedTextMeasurer.h"
#include "platform/text/TextMeasurer.h"

#include "ui/base/MyTool.h"

#include "product/DetailFixture.h"
#include "product/RPProductDetailBottomView.h"
#include "product/RPProductDetailSkuCellView.h"
#include "product/RPProductDetailSkuFootView.h"
#include "product/RPRPProductDetailSkuViewTopView.h"
#include "product/RPSkuTableViewCell.h"
#include "product/SkuChipLayout.h"
#include "product/SkuKey.h"

using platform::IndexPath;

namespace {

class SkuChooserTest : public DetailFixture {
protected:
    // Valid only after openSheet has created the sheet.
    RPProductDetailSkuView &sheet() const { return *detail->skuView(); }
    RPProductDetailSkuFootView &stepper() const { return *sheet().tableFootView(); }

    // Lays out first so the row has a cell; section 0 holds one row per property.
    std::shared_ptr<RPSkuTableViewCell> row(int index) const
    {
        window().layoutIfNeeded();
        return std::dynamic_pointer_cast<RPSkuTableViewCell>(
            sheet().tableView()->cellForRow(IndexPath{0, index}));
    }
    // Taps `button`, waits for the answers and lets a push or a slide they started finish.
    void tapAndSettle(const platform::View *button)
    {
        ASSERT_TRUE(tap(button));
        ASSERT_TRUE(settle());
        advance(0.4);
        window().layoutIfNeeded();
    }
    // Taps value `value` of property `property` and waits for the stock.
    void choose(int property, int value)
    {
        // value is the chip's position within the property's row.
        tapAndSettle(row(property)->chips()[size_t(value)]->button().get());
    }
    void confirm() { tapAndSettle(sheet().confirmButton().get()); }
};

TEST(SkuKey, GivesUnchosenPropertiesTheValueIdZeroAndReadsAsNamePairs)
{
    auto colour = std::make_shared<RPProductDetailSkuEntity>();
    colour->proId = "12";
    colour->proName = "颜色";
    colour->selecteValueId = 101;
    colour->selectdValueName = "红";
    auto size = std::make_shared<RPProductDetailSkuEntity>();
    size->proId = "15";
    size->proName = "尺码";
    // An unchosen property reads as value 0, and firstUnchosen returns that record.
    EXPECT_EQ(skukey::of({colour, size}), "12:101;15:0");
    EXPECT_EQ(skukey::firstUnchosen({colour, size}), size.get());
    size->selecteValueId = 202;
    size->selectdValueName = "M";
    EXPECT_EQ(skukey::of({colour, size}), "12:101;15:202");
    // Each pair is followed by two spaces, the last one too.
    EXPECT_EQ(skukey::readable({colour, size}), "颜色:红  尺码:M  ");
    EXPECT_EQ(skukey::firstUnchosen({colour, size}), nullptr);
    // An empty list gives empty strings for both.
    EXPECT_EQ(skukey::of({}), "");
    EXPECT_EQ(skukey::readable({}), "");
}

TEST(SkuChipLayout, AChipThatReachesTheWidthOpensTheNextLineAndAWideOneHasItsOwn)
{
    // The fixed measurer makes widths predictable; it is cleared at the end so later tests measure
    // normally.
    platform::TextMeasurer::setShared(std::make_shared<platform::FixedTextMeasurer>());
    platform::screen::setSize(375, 667);
    // Chips are the text's width at 15 points plus 40: "甲" 55, seven "甲" 145.
    const auto shape = [](const QStringList &values, double width) {
        const SkuChipLayout layout(values, width);
        std::vector<int> lines;
        for (const auto &line : layout.lines()) lines.push_back(int(line.size()));
        return lines;
    };
    EXPECT_EQ(shape({}, 375), std::vector<int>{0}) << "no values: one (empty) line";
    // 55 + 55 = 110 fits, but a third 55 reaches 165, so it opens a second line; at 166 all three
    // fit.
    EXPECT_EQ(shape({"甲", "甲", "甲"}, 165), (std::vector<int>{2, 1})) << "55 + 55 + 55 reaches 165";
    EXPECT_EQ(shape({"甲", "甲", "甲"}, 166), std::vector<int>{3});
    // A chip wider than the line takes a line of its own, and the chip after it starts another.
    EXPECT_EQ(shape({"甲", QString(30, QChar(0x7532)), "甲"}, 375), (std::vector<int>{1, 1, 1}));
    // Two lines of 40 plus 35 for the property name and margins.
    EXPECT_EQ(SkuChipLayout({"甲", "甲", "甲"}, 165).rowHeight(), 2 * 40 + 35);
    const SkuChipLayout twoLines({"甲", "甲", "甲"}, 165);
    EXPECT_EQ(twoLines.lines()[0][1].x, 55);
    platform::TextMeasurer::setShared(nullptr);
}

TEST_F(SkuChooserTest, TheSheetShowsTheProductThePromptTheRowsAndTheStepper)
{
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    const RPRPProductDetailSkuViewTopView &head = *sheet().topView();
    EXPECT_EQ(head.frame(), QRectF(0, 0, 375, 120));
    EXPECT_EQ(head.marketPrice()->text(), "¥59.00");
    // "¥59.00" is six characters at 17 points: 102 wide.
    EXPECT_EQ(head.marketPrice()->frame(), QRectF(120, 10, 6 * 17, 20));
    // The former price starts 5 after the price, at 227, and is 7 * 15 = 105 wide; its strike line
    // is at y 20, the middle of the 10 to 30 label.
    EXPECT_EQ(head.basePriceLbl()->frame(), QRectF(120 + 102 + 5, 10, 7 * 15, 20));
    EXPECT_EQ(head.deleteView()->frame(), QRectF(227, 20, 105, 1));
    EXPECT_EQ(head.skuNumLbl()->text(), "8");
    EXPECT_EQ(head.skuNumLbl()->frame(), QRectF(120, 35, 15, 20));
    EXPECT_EQ(head.unitLbl()->frame(), QRectF(135, 35, 50, 20));
    EXPECT_EQ(head.prosLbl()->text(), "请选择颜色,尺码");
    // The sheet is two thirds of the screen: the table fills it below the 120 head and above the
    // 49-high button.
    EXPECT_EQ(sheet().tableView()->frame(), QRectF(0, 120, 375, 667 * 2 / 3.0 - 120 - 49));
    EXPECT_EQ(sheet().confirmButton()->frame(), QRectF(0, 667 * 2 / 3.0 - 49, 375, 49));
    EXPECT_EQ(stepper().buyMaxNum, 8);
    EXPECT_EQ(stepper().buyNumLbl()->text(), "1");

    ASSERT_EQ(sheet().tableView()->numberOfRows(0), 2);
    const auto sizes = row(1);
    EXPECT_EQ(sizes->nameLabel()->text(), "尺码");
    ASSERT_EQ(sizes->chips().size(), 3u);
    // Chips start 30 down, below the property name, and the second one follows the first at x 55.
    EXPECT_EQ(sizes->chips()[1]->frame(), QRectF(55, 30, 55, 40));
    for (const auto &chip : sizes->chips())
        EXPECT_FALSE(chip->button()->isSelected()) << "nothing chosen at first";
    // One line of chips: 40 + 35.
    EXPECT_EQ(sheet().tableView()->rectForRow(IndexPath{0, 1}).height(), 75);
}

TEST_F(SkuChooserTest, APromptNamesEachPropertyAndAFlashHeadKeepsTheFlashPrice)
{
    shape.flash = true;
    for (int properties : {0, 1, 2}) {
        SCOPED_TRACE(properties);
        skuShape.properties = properties;
        open();
        openSheet(RPProductDetailViewController::AddToCart);
        // The prompt is the fixed text followed by each property's name, joined with commas.
        const QString prompts[] = {"请选择", "请选择颜色", "请选择颜色,尺码"};
        EXPECT_EQ(sheet().topView()->prosLbl()->text(), prompts[properties]);
        EXPECT_EQ(sheet().topView()->marketPrice()->text(), "¥29.90");
        EXPECT_EQ(sheet().topView()->basePriceLbl()->text(), "¥118.00");
        if (properties == 2) {
            choose(0, 1);
            EXPECT_EQ(sheet().topView()->marketPrice()->text(), "¥29.90") << "the flash price stays";
            // The product takes the chosen SKU's price while the head keeps showing the flash
            // price.
            EXPECT_EQ(detail->productEntity()->marketPrice, "59.00");
        }
        EXPECT_TRUE(settle());
        // Dropping the screen after each pass makes the next iteration open a fresh one with the
        // new shape.
        navigation.reset();
        detail.reset();
    }
}

TEST_F(SkuChooserTest, AChosenValueLooksUpPriceAndPictureHereAndTheStockAtTheServer)
{
    storeLogin("42", "tk");
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    routeStock(Value("3"));
    // The key carries 0 for the unchosen colour, so it matches no SKU.
    choose(1, 2);  // L, colour still open: no SKU matches
    EXPECT_EQ(lastBody("/order/sku/detail"),
              (Value(Value::Object{{"userId", "42"}, {"productId", "1001"}, {"skuProps", "12:0;15:203"}})));
    EXPECT_EQ(sheet().skuProps(), "12:0;15:203");
    EXPECT_EQ(detail->productEntity()->marketPrice, "59.00") << "no SKU of that key: the price stays";
    EXPECT_EQ(sheet().topView()->skuNumLbl()->text(), "3") << "the stock comes from the server all the same";
    // The chip is drawn selected only after the stock answer.
    EXPECT_TRUE(row(1)->chips()[2]->button()->isSelected()) << "drawn once the server answered";

    choose(0, 1);  // blue, L
    EXPECT_EQ(sheet().skuProps(), "12:102;15:203");
    // A full key that matches a SKU copies its price into the product and the head, and its stock
    // into the product and the stepper.
    EXPECT_EQ(detail->productEntity()->marketPrice, "79.00");
    EXPECT_EQ(sheet().topView()->marketPrice()->text(), "¥79.00");
    EXPECT_EQ(detail->productEntity()->buyMax, "3");
    EXPECT_EQ(stepper().buyMaxNum, 3);
}

TEST_F(SkuChooserTest, AStepperAboveANewLimitComesDownToItAndALimitOfZeroStopsTheSheet)
{
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    // Four taps from 1 give 5.
    for (int i = 0; i < 4; ++i) stepper().addBtn()->sendActions();
    EXPECT_EQ(stepper().buyNumLbl()->text(), "5");
    routeStock(3);
    choose(0, 0);
    // A new limit below the count lowers the count to the limit.
    EXPECT_EQ(stepper().buyNumLbl()->text(), "3");
    routeStock(0);
    choose(1, 0);
    // A limit of 0 puts the count at 1 and stops both buttons.
    EXPECT_EQ(stepper().buyNumLbl()->text(), "1");
    EXPECT_EQ(stepper().buyMaxNum, 0);
    stepper().addBtn()->sendActions();
    stepper().reduceBtn()->sendActions();
    EXPECT_EQ(stepper().buyNumLbl()->text(), "1") << "limit 0: neither button moves";
    confirm();
    // With a limit of 0, confirm alerts and posts nothing.
    EXPECT_EQ(alertMessages(), QStringList{"库存不足"});
    EXPECT_EQ(requestCount("/cart/order/add"), 0);
}

TEST_F(SkuChooserTest, TheStepperStaysBetweenOneAndTheLimitAndCountsEveryTap)
{
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    stepper().buyMaxNum = 2;
    stepper().reduceBtn()->sendActions();
    EXPECT_EQ(stepper().buyNumLbl()->text(), "1");
    stepper().addBtn()->sendActions();
    stepper().addBtn()->sendActions();
    EXPECT_EQ(stepper().buyNumLbl()->text(), "2");
    // Every tap is logged, even one that leaves the count unchanged: at 1 the down tap stays 1,
    // and the second up tap stays at the limit of 2.
    EXPECT_EQ(recordedAnalytics().filter(QRegularExpression("^count")),
              (QStringList{"countDown", "countUp", "countUp"}));
}

TEST_F(SkuChooserTest, TheStockOfAnEarlierChoiceArrivingLastIsDropped)
{
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    // Keys starting with red's value answer 300 ms late with 7; all others answer at once with 2.
    store.route("/order/sku/detail", [](const RecordedRequest &request) {
        const bool red = (*request.json)["skuProps"].text().startsWith("12:101");
        return TestReply::json(success({{"result", Value::Array{Value::Object{{"buyMax", red ? 7 : 2}}}}}))
            .delayed(red ? 300 : 0);
    });
    ASSERT_TRUE(tap(row(0)->chips()[0]->button().get()));  // red, answered late
    // Waiting for red's request to go out fixes the order: red is sent first and answered last.
    ASSERT_TRUE(waitForRequests("/order/sku/detail", 1));
    ASSERT_TRUE(tap(row(0)->chips()[1]->button().get()));  // blue, answered at once
    ASSERT_TRUE(settle());
    EXPECT_EQ(sheet().skuProps(), "12:102;15:0");
    EXPECT_EQ(sheet().topView()->skuNumLbl()->text(), "2");
    EXPECT_EQ(stepper().buyMaxNum, 2);
}

TEST_F(SkuChooserTest, ARefusedLookUpKeepsTheChoiceUndrawn)
{
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    store.route("/order/sku/detail", refusal("库存查询失败"));
    choose(0, 0);
    EXPECT_EQ(alertMessages(), QStringList{"库存查询失败"});
    // A refused look-up keeps the tapped value in the record but leaves the chip undrawn.
    EXPECT_EQ(sheet().skuEntityContents[0]->selecteValueId, 101) << "the record keeps the tapped value";
    EXPECT_FALSE(row(0)->chips()[0]->button()->isSelected());
}

TEST_F(SkuChooserTest, AddingAsksForEveryPropertyThenPostsTheLineAndUpdatesTheBadge)
{
    storeLogin("42", "tk");
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    choose(0, 0);
    confirm();
    // The alert names the first property still open.
    EXPECT_EQ(alertMessages(), QStringList{"请选择尺码"});
    EXPECT_EQ(requestCount("/cart/order/add"), 0);
    closeAlerts();

    choose(1, 1);
    for (int i = 0; i < 2; ++i) stepper().addBtn()->sendActions();
    confirm();
    ASSERT_EQ(requestCount("/cart/order/add"), 1);
    const Value lines = lastBody("/cart/order/add");
    ASSERT_TRUE(lines.isArray());
    ASSERT_EQ(lines.size(), 1);
    const Value &line = lines.at(0);
    EXPECT_EQ(line["token"], Value("tk"));
    EXPECT_EQ(line["userId"], Value("42"));
    EXPECT_FALSE(line["tokenContent"].text().isEmpty());
    EXPECT_EQ(line["productId"], Value("1001"));
    // 69.00 is the price of the SKU for red and M, not the product's 59.00.
    EXPECT_EQ(line["marketPrice"], Value("69.00"));
    EXPECT_EQ(line["skuDesc"], Value("颜色:红  尺码:M  "));
    EXPECT_EQ(line["skuProps"], Value("12:101;15:202"));
    // Two taps from 1 make the count 3.
    EXPECT_EQ(line["count"], Value("3"));
    EXPECT_EQ(line["postPrice"], Value("0"));
    EXPECT_EQ(line["vendorId"], Value("3"));
    EXPECT_EQ(line["isFlash"], Value("0"));
    EXPECT_EQ(line["deviceId"], Value(MyTool::deviceVersion()));
    EXPECT_EQ(line["isBackapp"], Value("0"));
    EXPECT_FALSE(line.contains("isEnabled"));

    // After the add, the returned product count is stored and shown on the bottom badge, and a
    // logged-in user gets CarLevel "1".
    EXPECT_EQ(platform::UserDefaults::standard().string("productCounts"), "4");
    EXPECT_EQ(platform::UserDefaults::standard().string("CarLevel"), "1");
    EXPECT_FALSE(detail->backView()) << "the sheet is gone";
    ASSERT_FALSE(overlaysOn(*detail->view()).empty());
    EXPECT_EQ(overlaysOn(*detail->view()).back()->labelText(), "添加购物车成功");
    EXPECT_EQ(detail->bottomView()->countLabel()->text(), "4");
    EXPECT_EQ(requestCount("/product/detail/v3"), 1) << "cartStatus 0 reloads nothing";
    EXPECT_EQ(recordedAnalytics().filter(QRegularExpression("^AddToShoppingCar")),
              (QStringList{"AddToShoppingCar", "AddToShoppingCar_yes", "AddToShoppingCar_yes"}));
}

TEST_F(SkuChooserTest, TheCartsAnswerDecidesWhatHappensNext)
{
    struct Case {
        const char *name;
        Value reply;
        bool sheetCloses;
        std::optional<bool> flashAfter;  // the page's flash flag after the reply, when it changes
        const char *alert;
    };
    // cartStatus 3 or "4", number or text, closes the sheet and reloads the page with the flash
    // flag set or cleared. A status 3 refusal closes the sheet but reloads only after its alert is
    // confirmed. Any other refusal alerts and keeps the sheet.
    const Case cases[] = {
        {"flash sale began", success({{"productCounts", 2}, {"cartStatus", 3}}), true, true, nullptr},
        {"flash sale ended", success({{"productCounts", 2}, {"cartStatus", "4"}}), true, false, nullptr},
        {"refused", Value::Object{{"status", 3}, {"errorInfo", "商品信息已变更"}}, true, std::nullopt,
         "商品信息已变更"},
        {"other failure", refusal("库存不足，请减少数量"), false, std::nullopt, "库存不足，请减少数量"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        routeCart(c.reply);
        shape.flash = false;
        open();
        openSheet(RPProductDetailViewController::AddToCart);
        choose(0, 0);
        choose(1, 0);
        // Set after choosing, so only the reload after confirm sees the changed flag.
        shape.flash = c.flashAfter.value_or(false);
        const int loads = requestCount("/product/detail/v3");
        confirm();
        EXPECT_EQ(!detail->backView(), c.sheetCloses);
        EXPECT_EQ(alertMessages(), c.alert ? QStringList{QString::fromUtf8(c.alert)} : QStringList());
        if (c.flashAfter) {
            EXPECT_EQ(requestCount("/product/detail/v3"), loads + 1) << "the page reloads";
            EXPECT_EQ(detail->isFlash(), *c.flashAfter);
        }
        if (c.alert && c.sheetCloses) {
            EXPECT_EQ(requestCount("/product/detail/v3"), loads) << "no reload before the alert is read";
            ASSERT_TRUE(tapAlertButton("确认"));
            ASSERT_TRUE(settle());
            EXPECT_EQ(requestCount("/product/detail/v3"), loads + 1);
        }
        closeAlerts();
        navigation.reset();
        detail.reset();
    }
}

TEST_F(SkuChooserTest, WithoutALoginASuccessfulAddMarksTheCartLevelTwo)
{
    // User id "0" with an empty token counts as no login here.
    storeLogin("0", "");
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    choose(0, 0);
    choose(1, 0);
    confirm();
    EXPECT_EQ(platform::UserDefaults::standard().string("CarLevel"), "2");
}

TEST_F(SkuChooserTest, AProductWithoutPropertiesGoesStraightToTheStockCheck)
{
    skuShape.properties = 0;
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    EXPECT_EQ(sheet().tableView()->numberOfRows(0), 0);
    confirm();
    const Value line = lastBody("/cart/order/add").at(0);
    // With no properties, the posted line has no key and an empty description.
    EXPECT_FALSE(line.contains("skuProps")) << "no key without properties";
    EXPECT_EQ(line["skuDesc"], Value(""));
}

TEST_F(SkuChooserTest, BuyingAtOnceOpensTheConfirmationWithTheChoiceAndLeavesNoBackdrop)
{
    storeLogin("42", "tk");
    open();
    openSheet(RPProductDetailViewController::BuyNow);
    choose(0, 1);
    choose(1, 0);
    stepper().addBtn()->sendActions();
    confirm();
    advance(0.4);
    const auto confirmation =
        std::dynamic_pointer_cast<SceneStub<OrderSureScene>>(navigation->topViewController());
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(confirmation->inputs);
    const OrderSureScene &inputs = *confirmation->inputs;
    // The confirmation gets the same product record, still at 59.00, with count 2, the stock
    // limit, the key and the chosen records.
    EXPECT_EQ(inputs.productEntity, detail->productEntity());
    EXPECT_EQ(inputs.productEntity->marketPrice, "59.00");
    EXPECT_EQ(inputs.buyNum, 2);
    EXPECT_EQ(inputs.buyMax, 5);
    EXPECT_EQ(inputs.skuString, "12:102;15:201");
    ASSERT_EQ(inputs.skuContents.size(), 2u);
    EXPECT_EQ(inputs.skuContents[0]->selectdValueName, "蓝");
    // The confirmation also holds a weak pointer back to the detail screen.
    EXPECT_EQ(inputs.preView.lock(), detail);
    EXPECT_FALSE(detail->backView());
    EXPECT_EQ(requestCount("/user/cutime"), 0) << "no clock for an ordinary product";
}

TEST_F(SkuChooserTest, AFlashSaleIsBoughtUpToItsLastSecondAndNotAfter)
{
    storeLogin("42", "tk");
    shape.flash = true;
    // The sale's end in milliseconds; the first clock equals it and the second is one second
    // later.
    shape.flashEndMs = 1'700'000'100'000;
    open();
    openSheet(RPProductDetailViewController::BuyNow);
    choose(0, 0);
    choose(1, 0);
    routeClock(1'700'000'100'000);
    confirm();
    advance(0.4);
    // A clock equal to the end still allows the purchase.
    EXPECT_TRUE(std::dynamic_pointer_cast<SceneStub<OrderSureScene>>(navigation->topViewController()));
    navigation->popViewController(false);
    ASSERT_TRUE(settle());

    openSheet(RPProductDetailViewController::BuyNow);
    choose(0, 0);
    choose(1, 0);
    routeClock(1'700'000'101'000);
    confirm();
    EXPECT_EQ(alertMessages(), QStringList{"闪电购已结束"});
    // One second past the end alerts, clears the flash flag and keeps the sheet until the alert is
    // confirmed, which then closes it and reloads the page.
    EXPECT_FALSE(detail->isFlash());
    EXPECT_TRUE(detail->backView()) << "the sheet stays until the alert is read";
    const int loads = requestCount("/product/detail/v3");
    ASSERT_TRUE(tapAlertButton("确认"));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(detail->backView());
    EXPECT_EQ(requestCount("/product/detail/v3"), loads + 1);
    EXPECT_EQ(navigation->topViewController(), detail);
}

}  // namespace
