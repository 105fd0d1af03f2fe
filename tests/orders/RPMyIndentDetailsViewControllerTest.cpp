/*
 * Tests the order-detail screen and its action bar. serve routes three replies for one order: its
 * detail, a postage of 8.00 and its parcel trace. cell scrolls a row of the detail table into view
 * and casts its cell, and lastPayment reads the JSON array sent to /order/paypre. The table-driven
 * tests loop over StateCase, PayCase and BarCase under SCOPED_TRACE, and the screen-opening loops
 * return to the root and settle between cases. The store keeps requests across cases, so request
 * counts are taken as differences or grow with the case index.
 */
#include <gtest/gtest.h>

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"

#include "ui/base/UIColorHex.h"

#include "ui/shared/RPMyShopTableViewCell.h"

#include "orders/OrderReplies.h"
#include "orders/OrdersFixture.h"
#include "orders/RPEditMyIndentView.h"
#include "orders/RPLogisticsTableViewCell.h"
#include "orders/RPMyIndentDetailsTableView.h"
#include "orders/RPMyIndentTypeTableViewCell.h"
#include "orders/RPMyListTableViewCell.h"
#include "orders/RPPayChannelTableViewCell.h"

using platform::IndexPath;
using platform::Value;
using namespace orderreplies;
using Section = RPMyIndentDetailsTableView::Section;

namespace {

class OrderDetailScreenTest : public OrdersFixture {
protected:
    // Each call reroutes all three paths, so a later call replaces the replies that a reopened or
    // reloaded screen receives.
    void serve(const Value &detailReply, const Value &traceReply = trace(2))
    {
        store.route(QStringLiteral("/order/detail"), detailReply);
        store.route(
            QStringLiteral("/order/postprice"),
            success(Value::Object{
                {QStringLiteral("result"),
                 Value::Array{Value::Object{{QStringLiteral("postPrice"), QStringLiteral("8.00")}}}}}));
        store.route(QStringLiteral("/order/wuliu"), traceReply);
    }

    static platform::TableView &table(RPMyIndentDetailsViewController &detail)
    {
        return *detail.tableView->detailsTableView;
    }

    template <class Cell>
    static std::shared_ptr<Cell> cell(RPMyIndentDetailsViewController &detail, int section, int row = 0)
    {
        platform::TableView &rows = table(detail);
        rows.scrollToRow(IndexPath{section, row}, platform::TableView::ScrollPosition::Top, false);
        rows.layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(rows.cellForRow(IndexPath{section, row}));
    }

    Value lastPayment() const { return *store.lastRequest(QStringLiteral("/order/paypre")).json; }
};

// payOrTraceRows counts the last section: two pay channels when unpaid, one trace row, or none.
// lineHeight is the height of row 1 of the lines section, where the single item sits. traced tells
// whether the parcel trace is asked for, and bar whether an action bar exists.
struct StateCase {
    const char *name;
    qint64 orderType;
    int payOrTraceRows;
    double lineHeight;
    const char *typeName;
    const char *typeColour;
    bool traced;
    bool bar;
};

// The order's state decides the last section, the line rows, the first row's name and colour, whether
// the parcel is asked for and whether there is an action bar.
TEST_F(OrderDetailScreenTest, TheStateDecidesTheRowsTheTraceAndTheBar)
{
    // Only the shipped state gives the line a row 100 high, and only the unpaid state shows two
    // channels. Refunded and off the shelf have no bar, and the unknown type 9 gets an empty name
    // but still one trace row and a bar.
    const StateCase cases[] = {
        {"unpaid", 0, 2, 82, "待支付", "#f84e4e", false, true},
        {"shipped", 1, 1, 100, "待收货", "#f84e4e", true, true},
        {"completed", 3, 1, 82, "已完成", "#333333", true, true},
        {"refunded", 5, 0, 82, "已退款", "#333333", true, false},
        {"cancelled", 6, 0, 82, "已取消", "#333333", false, true},
        {"off the shelf", 67, 0, 82, "商品已下架", "#333333", true, false},
        {"unknown", 9, 1, 82, "", "#333333", true, true},
    };
    for (const StateCase &c : cases) {
        SCOPED_TRACE(c.name);
        serve(
            detail(c.orderType, Value::Array{line(1001, QStringLiteral("59.00"))}, QStringLiteral("59.00")));
        // Counted before opening, since the store keeps the traces of earlier cases.
        const int tracesBefore = int(store.requests(QStringLiteral("/order/wuliu")).size());
        const auto screen = openDetail();
        platform::TableView &rows = table(*screen);
        EXPECT_FALSE(screen->tableView->isHidden());
        EXPECT_EQ(rows.numberOfRows(Section::Lines), 2);
        EXPECT_EQ(rows.rectForRow(IndexPath{Section::Lines, 1}).height(), c.lineHeight);
        EXPECT_EQ(rows.numberOfRows(Section::PayOrTrace), c.payOrTraceRows);
        const auto type = cell<RPMyIndentTypeTableViewCell>(*screen, Section::Type);
        ASSERT_TRUE(type);
        EXPECT_EQ(type->indentType->text(), QString::fromUtf8(c.typeName));
        EXPECT_EQ(type->indentType->textColor(), UIColorHex::colorWithCSS(QLatin1String(c.typeColour)));
        EXPECT_EQ(int(store.requests(QStringLiteral("/order/wuliu")).size()) - tracesBefore,
                  c.traced ? 1 : 0);
        EXPECT_EQ(bool(screen->editView), c.bar);
        // The table is 80 points shorter than the screen with a bar and 64 shorter without one.
        EXPECT_EQ(screen->tableView->height(), platform::screen::height() - (c.bar ? 80 : 64));
        navigation->popToRootViewController(false);
        settle();
        // Alerts opened by a case are closed so that the next case starts with none.
        closeAlerts();
    }
}

TEST_F(OrderDetailScreenTest, TheRowsShowTheOrderItsAmountsItsAddressAndItsLatestStep)
{
    Value lines = Value::Array{line(1001, QStringLiteral("59.00"), 2, QStringLiteral("118.00")),
                               line(1052, QStringLiteral("35.00"))};
    Value offer = lines.at(1);
    offer.insert(QStringLiteral("plusType"), 1);
    offer.insert(QStringLiteral("plusPrice"), QStringLiteral("20.00"));
    offer.insert(QStringLiteral("plusDesc"), QStringLiteral("满100减20"));
    lines = Value::Array{lines.at(0), offer};
    serve(detail(1, lines, QStringLiteral("141.00")), trace(3));
    const auto screen = openDetail(QStringLiteral("7"), QStringLiteral("SN2026030200000007"));
    platform::TableView &rows = table(*screen);

    // From the 18-character serial, the row shows the 12 characters that follow "SN2026".
    EXPECT_EQ(cell<RPMyIndentTypeTableViewCell>(*screen, Section::Type)->tomCodeStr->text(),
              QStringLiteral("030200000007"));
    const auto first = cell<RPMyShopTableViewCell>(*screen, Section::Lines, 1);
    EXPECT_EQ(first->shopPrice->text(), QStringLiteral("￥59.00"));
    EXPECT_EQ(first->shopConut->text(), QStringLiteral("2"));
    EXPECT_FALSE(first->skuSecsLabel->isHidden()) << "a shipped line shows its variant";
    EXPECT_FALSE(first->putInBtn->isHidden());

    EXPECT_EQ(rows.rectForRow(IndexPath{Section::Amounts, 0}).height(), 130) << "with the add-on offer";
    const auto amounts = cell<RPMyListTableViewCell>(*screen, Section::Amounts);
    // Goods come to 118.00 + 35.00 = 153.00; the amount paid is 153.00 + 8.00 postage − 20.00
    // offer = 141.00, which matches the order total served.
    EXPECT_EQ(amounts->allMoney->text(), QStringLiteral("￥153.00"));
    EXPECT_EQ(amounts->logMoney->text(), QStringLiteral("￥8.00"));
    EXPECT_EQ(amounts->reduceLabel->text(), QStringLiteral("满100减20"));
    EXPECT_EQ(amounts->reducePriceLabel->text(), QStringLiteral("￥-20.00"));
    EXPECT_EQ(amounts->payMoney->text(), QStringLiteral("￥141.00"));

    const auto latest = cell<RPLogisticsTableViewCell>(*screen, Section::PayOrTrace);
    // trace(3) has three steps, and the row shows the latest one.
    EXPECT_EQ(latest->dynamicTextView->text(), QStringLiteral("第3站：快件已到达"));
    EXPECT_FALSE(latest->logTimeLabel->isHidden());
    screenshot(QStringLiteral("RPMyIndentDetailsViewController"));

    // A line opens its product; the after-sale button of a line, its application.
    rows.scrollToRow(IndexPath{Section::Lines, 1}, platform::TableView::ScrollPosition::Top, false);
    window().layoutIfNeeded();
    ASSERT_TRUE(tap(cell<RPMyShopTableViewCell>(*screen, Section::Lines, 2).get()));
    settle();
    ASSERT_TRUE(openedScene<ProductDetailScene>());
    EXPECT_EQ(openedScene<ProductDetailScene>()->productId, QStringLiteral("1052"));
    navigation->popViewController(false);
    settle();
    ASSERT_TRUE(tap(cell<RPMyShopTableViewCell>(*screen, Section::Lines, 1)->putInBtn.get()));
    settle();
    const auto claim = openedScene<ApplyFromSaleScene>();
    ASSERT_TRUE(claim);
    // The claim carries the line's total (118.00 as 11800 fen), the count and the phone from the
    // address.
    EXPECT_EQ(claim->allPrice, platform::Money::ofFen(11800));
    EXPECT_EQ(claim->countStr, QStringLiteral("2"));
    EXPECT_EQ(claim->telPhone, QStringLiteral("13800138000"));
}

// Nulls from the store are shown and sent back as empty texts, never as a stand-in text.
TEST_F(OrderDetailScreenTest, NullsInTheLinesAndTheAddressStayEmpty)
{
    // skuDesc and the address's mobilephone are served as nulls.
    Value bare = line(1001, QStringLiteral("59.00"));
    bare.insert(QStringLiteral("skuDesc"), Value::null());
    Value reply = detail(1, Value::Array{bare}, QStringLiteral("59.00"));
    Value address = orderreplies::address();
    address.insert(QStringLiteral("mobilephone"), Value::null());
    reply.insert(QStringLiteral("address"), Value::Array{address});
    serve(reply, trace(0));
    const auto screen = openDetail();
    EXPECT_EQ(screen->telPhoneStr, QString());
    const auto row = cell<RPMyShopTableViewCell>(*screen, Section::Lines, 1);
    EXPECT_TRUE(row->skuSecsLabel->isHidden()) << "no variant to show";
    ASSERT_TRUE(tap(row->putInBtn.get()));
    settle();
    ASSERT_TRUE(openedScene<ApplyFromSaleScene>());
    EXPECT_EQ(openedScene<ApplyFromSaleScene>()->telPhone, QString());
    navigation->popViewController(false);
    settle();

    // An answer without an address keeps the phone the order had.
    Value again = detail(1, Value::Array{line(1001, QStringLiteral("59.00"))}, QStringLiteral("59.00"));
    screen->telPhoneStr = QStringLiteral("13900000000");
    again.remove(QStringLiteral("address"));
    serve(again, trace(0));
    screen->viewWillAppear(false);
    settle();
    EXPECT_EQ(screen->telPhoneStr, QStringLiteral("13900000000"));
    // With trace(0) there is no step, so the row shows a fixed shipping text.
    EXPECT_EQ(cell<RPLogisticsTableViewCell>(*screen, Section::PayOrTrace)->dynamicTextView->text(),
              QStringLiteral("正在发货..."));
}

struct PayCase {
    const char *name;
    Value lines;
    Value orderAllprice;
    const char *amount;
    QStringList lineAmounts;
};

// The amount sent is the order's total, or the goods' when the store sends none, in exact fen.
TEST_F(OrderDetailScreenTest, PayingAgainSendsTheAmountInExactFen)
{
    // Amounts are in fen: 88.5 gives 8850. With no total, or a total of 0, the goods are summed,
    // so 19.99 becomes 1999 and 0.10 + 0.20 becomes exactly 30. 123456.78 stays exact as 12345678.
    // Each line's allPrice is sent without trailing zeros, so 59.00 goes as 59 and 29.50 as 29.5.
    const PayCase cases[] = {
        {"order total",
         Value::Array{line(1001, QStringLiteral("59.00")), line(1002, QStringLiteral("29.50"))},
         QStringLiteral("88.5"),
         "8850",
         {"59", "29.5"}},
        {"goods when there is no total",
         Value::Array{line(1001, QStringLiteral("19.99"))},
         Value(),
         "1999",
         {"19.99"}},
        {"goods when the total is 0",
         Value::Array{line(1001, QStringLiteral("0.10")), line(1002, QStringLiteral("0.20"))},
         QStringLiteral("0"),
         "30",
         {"0.1", "0.2"}},
        {"a large total",
         Value::Array{line(1001, QStringLiteral("123456.78"))},
         QStringLiteral("123456.78"),
         "12345678",
         {"123456.78"}},
    };
    for (const PayCase &c : cases) {
        SCOPED_TRACE(c.name);
        serve(detail(0, c.lines, c.orderAllprice));
        // Refusing the payment keeps the test on the screen, and the refusal's message comes back
        // as a toast.
        store.route(QStringLiteral("/order/paypre"), refusal(1, QStringLiteral("稍后再试")));
        const auto screen = openDetail(QStringLiteral("7"), QStringLiteral("SN202603020000000000007"));
        ASSERT_TRUE(tap(screen->editView->payBtn.get()));
        // The store keeps earlier cases' requests, so the case at index i waits for i + 1 in all:
        // 1 for the first case and 4 for the last.
        ASSERT_TRUE(waitForRequests(QStringLiteral("/order/paypre"), 1 + int(&c - cases)));
        settle();
        const Value sent = lastPayment();
        EXPECT_EQ(sent.at(0)[QStringLiteral("amount")], Value(c.amount));
        for (int i = 0; i < c.lineAmounts.size(); ++i)
            EXPECT_EQ(sent.at(i)[QStringLiteral("allPrice")], Value(c.lineAmounts.at(i)));
        // order_no is the first 20 of the serial's 23 characters, while orderSn is the full
        // serial.
        EXPECT_EQ(sent.at(0)[QStringLiteral("order_no")], Value("SN202603020000000000"));
        EXPECT_EQ(sent.at(0)[QStringLiteral("orderSn")], Value("SN202603020000000000007"));
        EXPECT_EQ(sent.at(0)[QStringLiteral("orderId")], Value("7"));
        EXPECT_EQ(sent.at(0)[QStringLiteral("channel")], Value("alipay"));
        EXPECT_EQ(sent.at(0)[QStringLiteral("subject")], Value(QStringLiteral("商品1001 棉麻衬衫")));
        EXPECT_EQ(toasts(screen->view().get()), QStringList{QStringLiteral("稍后再试")});
        navigation->popToRootViewController(false);
        // settle(1) lets the delayed steps of a case finish before the next case opens its screen.
        settle(1);
    }
}

TEST_F(OrderDetailScreenTest, TheChosenChannelIsTheOnePaidWith)
{
    serve(detail(0, Value::Array{line(1001, QStringLiteral("59.00"))}, QStringLiteral("59.00")));
    store.route(QStringLiteral("/order/paypre"), refusal(1, QStringLiteral("稍后再试")));
    const auto screen = openDetail();
    const auto alipay = cell<RPPayChannelTableViewCell>(*screen, Section::PayOrTrace, 0);
    // The alipay channel given to the scene starts selected in row 0; tapping row 1 moves the
    // choice, and "wx" is what gets sent.
    EXPECT_TRUE(alipay->payBtn->isSelected());
    ASSERT_TRUE(tap(cell<RPPayChannelTableViewCell>(*screen, Section::PayOrTrace, 1)->payBtn.get()));
    window().layoutIfNeeded();
    EXPECT_TRUE(cell<RPPayChannelTableViewCell>(*screen, Section::PayOrTrace, 1)->payBtn->isSelected());
    EXPECT_FALSE(cell<RPPayChannelTableViewCell>(*screen, Section::PayOrTrace, 0)->payBtn->isSelected());
    screen->editView->payBtn->sendActions();
    ASSERT_TRUE(waitForRequests(QStringLiteral("/order/paypre")));
    settle();
    EXPECT_EQ(lastPayment().at(0)[QStringLiteral("channel")], Value("wx"));

    // A channel index the screen does not know keeps the choice.
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("changPayType"), QStringLiteral("7"));
    // payType is still 1 from the tap on row 1, even though the notification named 7.
    EXPECT_EQ(screen->payType, 1);
}

TEST_F(OrderDetailScreenTest, AChangedPriceReloadsTheOrderAndAnEndedSaleLeaves)
{
    serve(detail(0, Value::Array{line(1001, QStringLiteral("59.00"))}, QStringLiteral("59.00")));
    // Code -801 asks with an alert and reloads the detail once on 确认 while staying on the screen;
    // -802 shows a toast and leaves a second later.
    store.route(QStringLiteral("/order/paypre"), refusal(-801, QStringLiteral("价格有变动")));
    const auto screen = openDetail();
    const int loads = int(store.requests(QStringLiteral("/order/detail")).size());
    screen->editView->payBtn->sendActions();
    settle();
    ASSERT_EQ(platform::AlertView::visibleAlerts().size(), 1u);
    EXPECT_EQ(platform::AlertView::visibleAlerts().front()->title(), QStringLiteral("价格有变动"));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_EQ(int(store.requests(QStringLiteral("/order/detail")).size()), loads + 1);
    EXPECT_EQ(top(), screen);

    store.route(QStringLiteral("/order/paypre"), refusal(-802, QStringLiteral("活动已结束")));
    screen->editView->payBtn->sendActions();
    settle();
    EXPECT_EQ(toasts(screen->view().get()), QStringList{QStringLiteral("活动已结束")});
    EXPECT_EQ(top(), screen) << "the notice shows first";
    settle(1);
    EXPECT_EQ(top(), root);
}

TEST_F(OrderDetailScreenTest, ARefusedOrderIsLeftOnceItsMessageIsRead)
{
    // The detail route itself refuses with code 1, so the screen shows the message as an alert.
    serve(refusal(1, QStringLiteral("订单不存在")));
    const auto screen = openDetail();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("订单不存在")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_EQ(top(), root);
}

// leftShown and leftTag describe cancelBtn, while rightTag and rightTitle describe payBtn.
// fullWidth picks the single wide payBtn frame. caption means cancelBtn carries subviews, and
// daylabel exists only with a caption in state 2.
struct BarCase {
    const char *name;
    qint64 orderType;
    bool isBackapp;
    bool leftShown;
    int leftTag;
    const char *leftTitle;
    int rightTag;
    const char *rightTitle;
    bool fullWidth;
    bool caption;
};

// The bar's buttons, their tags (the actions) and their layout by state and after-sale flag.
TEST_F(OrderDetailScreenTest, TheActionBarFollowsTheStateAndTheAfterSaleFlag)
{
    // Going by the titles, tags 10 to 16 are cancel, pay, trace, confirm receipt, after-sale,
    // review and buy again; tag 0 marks a button with nothing to open, such as 已完成.
    const BarCase cases[] = {
        {"unpaid", 0, false, true, 10, "取消订单", 11, "支付￥128.50元", false, false},
        {"shipped", 1, false, true, 12, "查看物流", 13, "确认收货", false, false},
        {"received, after-sale", 2, true, true, 14, "申请售后", 15, "评价", false, true},
        {"received", 2, false, false, 16, "再次购买", 15, "评价", true, false},
        {"completed, after-sale", 3, true, true, 14, "申请售后", 0, "已完成", false, true},
        {"completed", 3, false, false, 16, "再次购买", 0, "已完成", true, false},
        {"after-sale", 4, true, false, 0, "", 14, "申请售后", true, false},
        {"refunded", 5, false, false, 0, "", 16, "重新购买", true, false},
        {"cancelled", 6, true, false, 0, "", 16, "重新购买", true, false},
        {"unknown", 9, true, true, 0, "", 0, "", false, false},
    };
    const double w = platform::screen::width();
    for (const BarCase &c : cases) {
        SCOPED_TRACE(c.name);
        // 12850 fen appears in the unpaid title as 128.50.
        RPEditMyIndentView bar(QRectF(0, 0, w, 40), c.orderType, 12850, c.isBackapp);
        EXPECT_EQ(!bar.cancelBtn->isHidden(), c.leftShown);
        EXPECT_EQ(bar.cancelBtn->tag(), c.leftTag);
        EXPECT_EQ(bar.cancelBtn->currentTitle(), QString::fromUtf8(c.leftTitle));
        EXPECT_EQ(bar.payBtn->tag(), c.rightTag);
        EXPECT_EQ(bar.payBtn->currentTitle(), QString::fromUtf8(c.rightTitle));
        // The full-width frame is 10 in from each side and 29 high. The half frame starts at the
        // middle plus 6 and is w/2 − 30 wide and 30 high; on a 375-point screen that is x 193.5
        // and 157.5 wide.
        EXPECT_EQ(bar.payBtn->frame(),
                  c.fullWidth ? QRectF(10, 13, w - 20, 29) : QRectF(w / 2 + 6, 13, w / 2 - 30, 30));
        EXPECT_EQ(bar.cancelBtn->subviews().size() > 0, c.caption);
        EXPECT_EQ(bool(bar.daylabel), c.caption && c.orderType == 2);
    }
}

TEST_F(OrderDetailScreenTest, TheTappedButtonTurnsRedAndOpensWhatItNames)
{
    serve(detail(3, Value::Array{line(1001, QStringLiteral("59.00")), line(1002, QStringLiteral("9.90"))},
                 QStringLiteral("68.90")));
    // This is a completed order with the after-sale flag, so payBtn reads 已完成 and cancelBtn reads
    // 申请售后.
    const auto screen = openDetail(QStringLiteral("7"), QStringLiteral("SN7"), /*isBackapp=*/true);
    const QColor red = UIColorHex::colorWithCSS(QStringLiteral("#f84e4e"));
    ASSERT_TRUE(tap(screen->editView->payBtn.get()));
    EXPECT_EQ(screen->editView->payBtn->currentTitleColor(), red) << "已完成 only turns red";
    EXPECT_EQ(top(), screen);
    ASSERT_TRUE(tap(screen->editView->cancelBtn.get()));
    EXPECT_EQ(screen->editView->cancelBtn->currentTitleColor(), red);
    settle();
    // The after-sale picker receives both lines and the phone from the address.
    const auto picker = openedScene<OmbrelTableScene>();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->ombrelArr.size(), 2u);
    EXPECT_EQ(picker->ombrelArr[1]->productId, QStringLiteral("1002"));
    EXPECT_EQ(picker->mobilephone, QStringLiteral("13800138000"));
}

// Buying a cancelled order again puts its lines into the cart at their unit prices, then drops the
// order; a failed drop leaves the order and says why.
TEST_F(OrderDetailScreenTest, BuyingAgainFillsTheCartThenDropsTheOrder)
{
    // A cancelled order whose first line is two at 59.00, 118.00 in all; the cart route answers
    // with a count of 5.
    serve(detail(6, Value::Array{line(1001, QStringLiteral("59.00"), 2, QStringLiteral("118.00")),
                                 line(1002, QStringLiteral("59.90"))}));
    store.route(QStringLiteral("/cart/order/add"),
                success(Value::Object{{QStringLiteral("productCounts"), 5}}));
    store.route(QStringLiteral("/order/delete"), refusal(1, QStringLiteral("订单删除失败")));
    const auto screen = openDetail();
    ASSERT_TRUE(tap(screen->editView->payBtn.get()));
    settle();
    const Value lines = *store.lastRequest(QStringLiteral("/cart/order/add")).json;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0)[QStringLiteral("marketPrice")], Value("59.00"))
        << "the price of one, not the line's";
    EXPECT_EQ(lines.at(0)[QStringLiteral("count")], Value("2"));
    EXPECT_EQ(lines.at(1)[QStringLiteral("marketPrice")], Value("59.90"));
    // The cart count from the reply and CarLevel "1" are written to user defaults.
    EXPECT_EQ(defaults().string(QStringLiteral("productCounts")), QStringLiteral("5"));
    EXPECT_EQ(defaults().string(QStringLiteral("CarLevel")), QStringLiteral("1"));
    EXPECT_EQ((*store.lastRequest(QStringLiteral("/order/delete")).json)[QStringLiteral("orderId")].text(),
              QStringLiteral("7"));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("订单删除失败")});
    closeAlerts();
    settle(1);
    EXPECT_EQ(top(), screen) << "the order stays, and so does its detail";

    // With the drop now accepted, the second tap takes the whole path.
    store.route(QStringLiteral("/order/delete"), success());
    ASSERT_TRUE(tap(screen->editView->payBtn.get()));
    settle();
    // One settle covers the cart and delete replies, and one more second covers the delayed pop to
    // the root.
    settle(1);
    EXPECT_EQ(top(), root);
}

}  // namespace
