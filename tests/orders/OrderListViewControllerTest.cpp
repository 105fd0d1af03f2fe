/*
 * Drives the order list screens against a stubbed store. Each test routes canned replies from
 * orderreplies to order paths, opens a list controller in the fixture's navigation and lets it
 * settle. It then reads cells, buttons, alerts, toasts and the requests the store recorded. The
 * fixture's `store` and `navigation` are shared by every step of a test. Routes have to be in
 * place before a screen opens or a footer is pulled, because the screen asks for its page as it
 * opens; the assertions right after `open` rely on that. Between cases a test pops back to the
 * root so that each screen starts fresh.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"

#include "ui/base/RPPromptView.h"
#include "ui/base/UIColorHex.h"

#include "ui/shared/RPEmptyImageView.h"
#include "ui/shared/scenes/AdressListScene.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"

#include "orders/OrderReplies.h"
#include "orders/OrdersFixture.h"
#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPLogisticsTableViewCell.h"
#include "orders/RPLoseShopViewController.h"
#include "orders/RPMyIndentTableViewCell.h"
#include "orders/RPShopAssessViewController.h"
#include "orders/RPWaitForGoodsTableViewCell.h"
#include "orders/RPWaitJudgeCell.h"
#include "orders/RPWaitPayCell.h"

#include "support/Gestures.h"
#include "support/SceneStub.h"

using platform::IndexPath;
using platform::Value;
using namespace orderreplies;

namespace {

// An order of the all-orders list in `orderType`.
Value listedOrder(int orderId, qint64 orderType)
{
    // The serial pads the id to four digits, so orderId 7 gives "SN20260302000007". Every order
    // carries payType 1, and the receipt test expects that value to be sent back.
    return Value::Object{
        {QStringLiteral("orderId"), orderId},
        {QStringLiteral("orderSn"), QStringLiteral("SN2026030200%1").arg(orderId, 4, 10, QLatin1Char('0'))},
        {QStringLiteral("orderType"), orderType},
        {QStringLiteral("allPrice"), QStringLiteral("59.00")},
        {QStringLiteral("addressId"), 1},
        {QStringLiteral("payType"), 1},
        {QStringLiteral("createTime"), qint64(1772413200000)}};
}

// Builds `count` unpaid orders with consecutive ids starting at `first`, wrapped in a success
// reply. For example, page(21, 3) gives ids 21, 22 and 23, and page(0, 0) gives an empty result.
Value page(int first, int count)
{
    Value orders = Value::Array{};
    for (int i = 0; i < count; ++i) orders.append(listedOrder(first + i, 0));
    return success(Value::Object{{QStringLiteral("result"), orders}});
}

// Adds two readers on top of OrdersFixture: one fetches a laid-out cell of a given type, and one
// lists the page numbers a list asked for.
class OrderListsTest : public OrdersFixture {
protected:
    template <class Cell>
    static std::shared_ptr<Cell> row(platform::TableView &table, int section, int row = 0)
    {
        // Scrolls without animation and forces a layout so that the row has a built cell before
        // cellForRow is asked. The cast yields null when the row holds another cell type, which is
        // why callers assert on the result.
        table.scrollToRow(IndexPath{section, row}, platform::TableView::ScrollPosition::Top, false);
        table.layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(table.cellForRow(IndexPath{section, row}));
    }

    QStringList pagesAsked(const QString &path) const
    {
        QStringList asked;
        // Keeps the recorded order of requests. A request without a JSON body adds an empty
        // string, so each entry still lines up with one request.
        for (const RecordedRequest &request : store.requests(path))
            asked.append(request.json ? (*request.json)[QStringLiteral("currentPage")].text() : QString());
        return asked;
    }
};

// The all-orders list's state button: its title and colour by state, and what a tap on it does.
TEST_F(OrderListsTest, TheStateButtonNamesTheStateAndOffersWhatItAllows)
{
    // A case's index plus one becomes its orderId, so row i holds order i + 1. Types 67 and 9 are
    // expected to leave the button untitled.
    const struct {
        const char *name;
        qint64 orderType;
        const char *title;
        const char *colour;
    } cases[] = {
        {"unpaid", 0, "待支付", "#f84e4e"},
        {"shipped", 1, "待收货", "#f84e4e"},
        {"received", 2, "待评价", "#f84e4e"},
        {"completed", 3, "已完成", "#aaaaaa"},
        {"after-sale", 4, "申请售后", "#aaaaaa"},
        {"refunded", 5, "已退款", "#aaaaaa"},
        {"cancelled", 6, "已取消", "#aaaaaa"},
        {"off the shelf", 67, "", "#f84e4e"},
        {"unknown", 9, "", "#f84e4e"},
    };
    Value orders = Value::Array{};
    // `&c - cases` is the case's index in the array.
    for (const auto &c : cases) orders.append(listedOrder(int(&c - cases) + 1, c.orderType));
    store.route(QStringLiteral("/order/list"), success(Value::Object{{QStringLiteral("result"), orders}}));
    // Gives the logistics screen, opened later from the shipped order, a one-step trace to load.
    store.route(QStringLiteral("/order/wuliu"), trace(1));
    const auto list = open(std::make_shared<RPMyIndentTableViewController>());
    ASSERT_EQ(list->dataArr.size(), std::size(cases));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto cell = row<RPMyIndentTableViewCell>(*list->table(), 0, int(&c - cases));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->evaluateBtn->currentTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(cell->evaluateBtn->currentTitleColor(), UIColorHex::colorWithCSS(QLatin1String(c.colour)));
    }

    // Index 0 is the unpaid order, and `top()` must still be the list afterwards.
    list->stateTapped(0);
    settle();
    EXPECT_EQ(top(), list) << "an unpaid order's button does nothing";

    list->stateTapped(1);
    // Index 1 is the shipped order with orderId 2. Its button offers a choice, and this option
    // opens the trace screen for order "2".
    ASSERT_TRUE(tapChoiceButton(QStringLiteral("查看物流信息")));
    settle();
    const auto trace = std::dynamic_pointer_cast<RPLogisticsTableViewController>(top());
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace->orderID(), QStringLiteral("2"));
    // Pops back so that the next tap starts from the list again.
    navigation->popViewController(false);
    settle();

    // The receive path gets its reply just before the second tap on the shipped order. The request
    // must carry orderId 2 and the order's payType 1.
    store.route(QStringLiteral("/order/receive"), success());
    list->stateTapped(1);
    ASSERT_TRUE(tapChoiceButton(QStringLiteral("收货")));
    settle();
    const RecordedRequest receipt = store.lastRequest(QStringLiteral("/order/receive"));
    ASSERT_TRUE(receipt.json);
    EXPECT_EQ((*receipt.json)[QStringLiteral("orderId")].text(), QStringLiteral("2"));
    EXPECT_EQ((*receipt.json)[QStringLiteral("payType")].text(), QStringLiteral("1"));
    EXPECT_EQ(toasts(list->view().get()).last(), QStringLiteral("确认成功"));

    // A one-line detail reply is routed before the tap on the received order (index 2, orderId 3),
    // whose button leads to the review screen.
    store.route(QStringLiteral("/order/detail"),
                detail(2, Value::Array{line(1001, QStringLiteral("59.00"))}));
    list->stateTapped(2);
    settle();
    const auto review = std::dynamic_pointer_cast<RPShopAssessViewController>(top());
    ASSERT_TRUE(review);
    EXPECT_EQ(review->orderId, QStringLiteral("3"));
}

// A page is asked for once the one before arrived; a failed page is asked for again, never skipped.
TEST_F(OrderListsTest, TheNextPageMovesOnOnlyWithAPageThatArrived)
{
    // A full first page of 20 rows leaves the footer able to load more.
    store.route(QStringLiteral("/order/list"), page(1, 20));
    const auto list = open(std::make_shared<RPMyIndentTableViewController>());
    ASSERT_EQ(list->dataArr.size(), 20u);

    // The refused page's errorInfo must appear as the only alert message, and the 20 rows already
    // shown stay.
    store.route(QStringLiteral("/order/list"), refusal(1, QStringLiteral("网络繁忙")));
    pull(*list->table()->refreshFooter());
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("网络繁忙")});
    closeAlerts();
    EXPECT_EQ(list->dataArr.size(), 20u) << "what was shown stays";

    // The retry asks for page 2 again. Its three rows are appended, giving 23 rows ending with id
    // 23.
    store.route(QStringLiteral("/order/list"), page(21, 3));
    pull(*list->table()->refreshFooter());
    settle();
    EXPECT_EQ(list->dataArr.size(), 23u);
    EXPECT_EQ(list->dataArr.back().orderId, QStringLiteral("23"));

    // An empty page adds nothing and switches the footer to NoMoreData.
    store.route(QStringLiteral("/order/list"), page(0, 0));
    pull(*list->table()->refreshFooter());
    settle();
    EXPECT_EQ(list->dataArr.size(), 23u);
    EXPECT_EQ(list->table()->refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);
    // The sequence 1, 2, 2, 3 shows that the refused page 2 was asked for again rather than
    // skipped.
    EXPECT_EQ(pagesAsked(QStringLiteral("/order/list")), (QStringList{"1", "2", "2", "3"}));

    // Coming back starts again from page 1, which replaces the rows.
    store.route(QStringLiteral("/order/list"), page(100, 2));
    // Appearing again reloads from page 1, so page(100, 2) replaces all 23 rows with ids 100 and
    // 101.
    list->viewWillAppear(false);
    settle();
    ASSERT_EQ(list->dataArr.size(), 2u);
    EXPECT_EQ(list->dataArr.front().orderId, QStringLiteral("100"));
}

// The awaiting-receipt list sends its page size as a number and ends with a short page.
TEST_F(OrderListsTest, TheAwaitingReceiptListEndsWithAShortPage)
{
    // Three rows are fewer than the page size of 20, so the footer reaches NoMoreData after the
    // first load.
    store.route(QStringLiteral("/order/list/wait"), page(1, 3));
    const auto list = open(std::make_shared<RPWaitConsigneeViewController>());
    ASSERT_EQ(list->listArray.size(), 3u);
    const RecordedRequest asked = store.lastRequest(QStringLiteral("/order/list/wait"));
    ASSERT_TRUE(asked.json);
    // This list sends the page size as the integer 20; the other lists send it as text.
    EXPECT_EQ((*asked.json)[QStringLiteral("number")], Value(qint64(20)));
    EXPECT_EQ(list->table()->refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);
}

// A shipped order's parcel text takes up to two lines; they show whole in the parcel box.
TEST_F(OrderListsTest, TheParcelTextOfAShippedOrderShowsWhole)
{
    Value shipped = listedOrder(1, 1);
    // One empty picture URL, plus the carrier fields that the parcel text is built from.
    shipped.insert(QStringLiteral("imageUrlArray"), Value::Array{QStringLiteral("")});
    shipped.insert(QStringLiteral("tmsCode"), QStringLiteral("SF2655400100001"));
    shipped.insert(QStringLiteral("tmsComName"), QStringLiteral("顺丰速运"));
    shipped.insert(QStringLiteral("tmsSendTime"), qint64(1772413200000));
    store.route(QStringLiteral("/order/list/wait"),
                success(Value::Object{{QStringLiteral("result"), Value::Array{shipped}}}));
    // Each width gets a fresh navigation built after `useDevice`, so the screen is laid out at
    // that width.
    for (const double width : {320.0, 375.0, 414.0}) {
        SCOPED_TRACE(width);
        useDevice(width, 667);
        navigation = showInNavigation<RPBaseNavigationController>(root);
        const auto list = open(std::make_shared<RPWaitConsigneeViewController>());
        const auto order = row<RPWaitForGoodsTableViewCell>(*list->table(), 0);
        ASSERT_TRUE(order);
        const platform::TextView &parcel = *order->postDetail;
        EXPECT_TRUE(parcel.text().contains(QStringLiteral("顺丰速运已接单配送")));
        // A content height no larger than the box means neither of the two lines is clipped.
        EXPECT_LE(parcel.contentSize().height(), parcel.height());
        // The box starts at x 5 and is 40 narrower than the screen. For example, 320 gives a frame
        // 280 wide and 35 high.
        EXPECT_EQ(parcel.frame(), QRectF(5, 0, width - 40, 35));
    }
}

// The after-sale button of an item awaiting review claims the item's total to the fen, also where a
// single-precision float no longer holds every fen.
TEST_F(OrderListsTest, AnItemAwaitingReviewClaimsItsTotalToTheFen)
{
    // The result is an array of orders, each an array of lines. Here there is one order with one
    // line. Its price, 167772.18 yuan, is 16777218 fen, just above 2^24 (16777216), past which a
    // single-precision float no longer holds every whole number.
    store.route(
        QStringLiteral("/order/list/wcom/ios"),
        success(Value::Object{{QStringLiteral("result"),
                               Value::Array{Value::Array{line(1001, QStringLiteral("167772.18"))}}}}));
    const auto list = open(std::make_shared<RPWaitJudgeViewController>());
    const auto item = row<RPWaitJudgeCell>(*list->table(), 0);
    ASSERT_TRUE(item);
    ASSERT_TRUE(tap(item->afterServiceBtn.get()));
    settle();
    const auto claim = openedScene<ApplyFromSaleScene>();
    ASSERT_TRUE(claim);
    // The claim must carry exactly 16777218 fen.
    EXPECT_EQ(claim->allPrice, platform::Money::ofFen(16777218));
}

// Each list without entries shows the empty-list picture in place of its table and says there is no
// more; the all-orders list says "空空如也~" and leaves its footer as it was.
TEST_F(OrderListsTest, AnEmptyListShowsItsPicture)
{
    // The same empty reply is routed to all six list paths before any screen opens.
    const Value empty = success(Value::Object{{QStringLiteral("result"), Value::Array{}}});
    for (const char *path : {"/order/list", "/order/list/wpay", "/order/list/lose", "/order/list/wait",
                             "/order/list/wcom/ios", "/order/list/hcom/ios"})
        store.route(QString::fromLatin1(path), empty);
    // These five lists share OrderListViewController. The all-orders list is checked after them
    // because it shows `promptView` and keeps its footer Idle.
    const struct {
        const char *name;
        std::shared_ptr<OrderListViewController> list;
    } cases[] = {
        {"RPWaitPayViewController", std::make_shared<RPWaitPayViewController>()},
        {"RPLoseShopViewController", std::make_shared<RPLoseShopViewController>()},
        {"RPWaitConsigneeViewController", std::make_shared<RPWaitConsigneeViewController>()},
        {"RPWaitJudgeViewController", std::make_shared<RPWaitJudgeViewController>()},
        {"RPAlreadyJudgeViewController", std::make_shared<RPAlreadyJudgeViewController>()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.list);
        ASSERT_TRUE(c.list->emptyView());
        EXPECT_FALSE(c.list->emptyView()->isHidden());
        EXPECT_TRUE(c.list->table()->isHidden());
        EXPECT_EQ(c.list->table()->refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);
        screenshot(QStringLiteral("%1-empty").arg(QLatin1String(c.name)));
        // Returns to the root so the next case opens its list fresh.
        navigation->popToRootViewController(false);
        settle();
    }

    const auto all = open(std::make_shared<RPMyIndentTableViewController>());
    EXPECT_FALSE(all->promptView->isHidden());
    EXPECT_TRUE(all->table()->isHidden());
    EXPECT_EQ(all->table()->refreshFooter()->state(), platform::RefreshControl::State::Idle);
}

// The trace: the newest step first in red on a filled dot, the line ending at the oldest step; no step
// says so.
TEST_F(OrderListsTest, TheTraceShowsItsStepsNewestFirst)
{
    // Covers no step, a single step and several steps.
    for (const int steps : {0, 1, 3}) {
        SCOPED_TRACE(steps);
        store.route(QStringLiteral("/order/wuliu"), trace(steps));
        auto screen = std::make_shared<RPLogisticsTableViewController>();
        // Hands the screen the order id "7", which its trace request must carry.
        screen->takeInputs(LogisticsTableScene{QStringLiteral("7")});
        open(screen);
        EXPECT_EQ((*store.lastRequest(QStringLiteral("/order/wuliu")).json)[QStringLiteral("orderId")].text(),
                  QStringLiteral("7"));
        // The prompt shows only when there are no steps, and the base view hides only then.
        EXPECT_EQ(screen->promptView->isHidden(), steps > 0);
        EXPECT_EQ(screen->baseView->isHidden(), steps == 0);
        ASSERT_EQ(screen->logTableView->numberOfRows(0), steps);
        for (int i = 0; i < steps; ++i) {
            const auto step = row<RPLogisticsTableViewCell>(*screen->logTableView, 0, i);
            // Replies list the newest step first, so row i shows step steps - i. With 3 steps the
            // rows read 3, 2, 1.
            EXPECT_EQ(step->dynamicTextView->text(), QStringLiteral("第%1站：快件已到达").arg(steps - i));
            EXPECT_EQ(step->catchingBtn->isSelected(), i == 0);
            EXPECT_EQ(step->dynamicTextView->textColor(),
                      UIColorHex::colorWithCSS(QLatin1String(i == 0 ? "#f84e4e" : "#aaaaaa")));
            // Only the last row's line is 60 high instead of 80, so the line stops at the oldest
            // step.
            EXPECT_EQ(step->verticalLine->height(), i == steps - 1 ? 60 : 80);
        }
        navigation->popToRootViewController(false);
        settle();
    }
}

// An awaiting-payment row shows up to three pictures and, for more than one product, their number in
// place of the title; the bar's badge counts the invalid orders.
TEST_F(OrderListsTest, TheAwaitingPaymentRowsAndTheInvalidOrdersBadge)
{
    // Per row: pictures sent, image views expected visible, whether the overflow image shows, the
    // count text, and whether the title shows.
    const struct {
        const char *name;
        int pictures;
        int shown;
        bool more;
        const char *count;
        bool titled;
    } rows[] = {
        {"one product", 1, 1, false, "x 1", true},
        {"two products", 2, 2, false, "共2件商品", false},
        {"five products", 5, 3, true, "共5件商品", false},
    };
    Value orders = Value::Array{};
    for (const auto &r : rows) {
        Value order = listedOrder(int(&r - rows) + 1, 0);
        Value pictures = Value::Array{};
        // Empty URLs, so each image view shows its placeholder.
        for (int i = 0; i < r.pictures; ++i) pictures.append(QString());  // the placeholder shows
        order.insert(QStringLiteral("imageUrlArray"), pictures);
        order.insert(QStringLiteral("title"), QStringLiteral("棉麻衬衫"));
        orders.append(order);
    }
    // A badge of 0 hides the label, 5 shows "5", and 100 shows "...".
    for (const auto &[badge, shown] : {std::pair<Value, const char *>{Value(qint64(0)), ""},
                                       {Value(qint64(5)), "5"},
                                       {Value(qint64(100)), "..."}}) {
        SCOPED_TRACE(shown);
        Value reply = success(Value::Object{{QStringLiteral("result"), orders}});
        reply.insert(QStringLiteral("loseOrderCounts"), badge);
        store.route(QStringLiteral("/order/list/wpay"), reply);
        const auto list = open(std::make_shared<RPWaitPayViewController>());
        EXPECT_EQ(list->loseConutLabel->isHidden(), QString::fromUtf8(shown).isEmpty());
        EXPECT_EQ(list->loseConutLabel->text(), QString::fromUtf8(shown));
        for (const auto &r : rows) {
            SCOPED_TRACE(r.name);
            const auto cell = row<RPWaitPayCell>(*list->table(), int(&r - rows));
            ASSERT_TRUE(cell);
            int visible = 0;
            // Counts the image views that are not hidden. Five pictures must show only three, with
            // the overflow image added.
            for (const auto &picture : cell->shopImageViews) visible += picture->isHidden() ? 0 : 1;
            EXPECT_EQ(visible, r.shown);
            EXPECT_EQ(!cell->leaveOutImage->isHidden(), r.more);
            EXPECT_EQ(cell->shopCountLabel->text(), QString::fromUtf8(r.count));
            EXPECT_EQ(!cell->titleTV->isHidden(), r.titled);
        }
        navigation->popToRootViewController(false);
        settle();
    }
}

// Two unpaid orders are two whole cards, one below the other, and each card answers for its own order:
// a tap on its goods or on its "去支付" opens that order's detail.
TEST_F(OrderListsTest, EachUnpaidOrderIsAWholeCardThatOpensItsDetail)
{
    // Stubs the details scene before any tap, so that each tap's opened scene can be read back
    // with `openedScene`.
    SceneStub<MyIndentDetailsScene>::registerStub();
    Value unpaid = Value::Array{};
    for (const int orderId : {1, 2}) {
        Value order = listedOrder(orderId, 0);
        order.insert(QStringLiteral("imageUrlArray"), Value::Array{QString(), QString()});
        unpaid.append(order);
    }
    store.route(QStringLiteral("/order/list/wpay"),
                success(Value::Object{{QStringLiteral("result"), unpaid}}));
    const auto list = open(std::make_shared<RPWaitPayViewController>());
    // The list builds a new table on each appearance.
    const auto card = [&list](int section) {
        return std::dynamic_pointer_cast<RPWaitPayCell>(list->table()->cellForRow(IndexPath{section, 0}));
    };
    ASSERT_TRUE(card(0) && card(1));
    EXPECT_EQ(card(0)->height(), RPWaitPayCell::kHeight);
    const platform::Button &firstButton = *card(0)->pushPayBtn;
    // The pay button's bounds, taken into the table's coordinates, must end at or above the second
    // card's top.
    EXPECT_LE(firstButton.convertRect(firstButton.bounds(), list->table().get()).bottom(),
              card(1)->frame().top())
        << "the first card ends above the second";

    const struct {
        const char *name;
        int card;
        std::function<platform::View *(RPWaitPayCell &)> part;
    } taps[] = {
        {"the goods of the second", 1, [](RPWaitPayCell &card) { return card.shopImageViews[1].get(); }},
        {"去支付 of the first", 0, [](RPWaitPayCell &card) { return card.pushPayBtn.get(); }},
        {"去支付 of the second", 1, [](RPWaitPayCell &card) { return card.pushPayBtn.get(); }},
    };
    for (const auto &t : taps) {
        SCOPED_TRACE(t.name);
        const auto shown = card(t.card);
        ASSERT_TRUE(shown);
        const platform::View &part = *t.part(*shown);
        // Touches the window at the part's centre, so the hit goes through the view hierarchy like
        // a finger would.
        window().touch(part.convertToWindow(part.bounds().center()));
        settle();
        const auto opened = openedScene<MyIndentDetailsScene>();
        ASSERT_TRUE(opened);
        // Card index plus one is the orderId its tap must open.
        EXPECT_EQ(opened->orderId, QString::number(t.card + 1));
        navigation->popViewController(false);
        settle();
    }
}

}  // namespace
