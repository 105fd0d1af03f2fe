/*
 * Drives the server cart screen through canned test-store replies built with cartfixture. It
 * checks what a list reply fills into the sections and the bottom bar, how headers thin out, how
 * the saved CarLevel and counts follow login and contents, and what each control sends. Each test
 * opens the cart on the fixture's stack, taps or drags as a shopper would, and calls settle() so
 * replies land. It then reads the recorded request bodies, alerts, toasts, pushed stub scenes and
 * the screen's model. Section 0 holds ordinary lines, section 1 add-on lines, and section 2
 * invalid lines followed by a row that clears them.
 */
#include "cart/RPNetworkShopCarViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/shared/records/RPNetWorkShopCarEntity.h"

#include "cart/NetworkShopCarFixture.h"
#include "cart/RPShopCarDeleteTableViewCell.h"
#include "cart/RPShopCarSectionView.h"

#include "support/AnalyticsLog.h"
#include "support/Gestures.h"

using platform::IndexPath;
using platform::Value;
using namespace cartfixture;

namespace {

class RPNetworkShopCarViewControllerTest : public NetworkShopCarFixture {};

TEST_F(RPNetworkShopCarViewControllerTest, TheAnswerFillsTheSectionsTheRowsAndTheBar)
{
    // Logged in so the list request carries the fixture's token tk and user id 42.
    logIn();
    open(fullCart());
    const Value list = lastBody("/cart/order/list");
    // Unlike the update, enable and delete bodies, which are arrays of lines.
    EXPECT_TRUE(list.isObject()) << "the list sends a dictionary";
    EXPECT_EQ(list["token"], Value("tk"));
    EXPECT_EQ(list["userId"], Value("42"));
    EXPECT_TRUE(list.contains("tokenContent"));

    EXPECT_FALSE(table().isHidden());
    EXPECT_FALSE(cart->editBtn()->isHidden());
    EXPECT_TRUE(cart->pushBtn()->isHidden());
    EXPECT_EQ(cart->hudView(), nullptr) << "the loading overlay is gone";
    // fullCart's five lines split as 1001 and 1002 in section 0, add-on 1003 in section 1, and
    // sold-out 1004 and off-shelf 1005 in section 2.
    ASSERT_EQ(table().numberOfSections(), 3);
    EXPECT_EQ(table().numberOfRows(0), 2);
    EXPECT_EQ(table().numberOfRows(1), 1);
    EXPECT_EQ(table().numberOfRows(2), 3) << "the invalid lines and the clearing row";
    // With both ordinary and add-on lines present, the headers are 35 and 10 high; the next test
    // covers the other mixes.
    EXPECT_EQ(table().rectForHeader(1).height(), 35);
    EXPECT_EQ(table().rectForHeader(2).height(), 10);

    const auto selected = row(0, 0);
    EXPECT_EQ(selected->titleTV->text(), "商品1001");
    EXPECT_EQ(selected->shopPrice->text(), "￥59.90");
    EXPECT_EQ(selected->countLabel->text(), "2");
    EXPECT_TRUE(selected->editBtn->isSelected());
    EXPECT_FALSE(row(0, 1)->editBtn->isSelected());
    EXPECT_TRUE(row(1, 0)->sepView->isHidden()) << "add-on rows have no separator";

    const auto soldOut = row(2, 0);
    const auto offShelf = row(2, 1);
    // Invalid rows hide every buying control and show the fork button instead.
    for (const auto &invalid : {soldOut, offShelf}) {
        EXPECT_FALSE(invalid->forkBtn->isHidden());
        EXPECT_TRUE(invalid->editBtn->isHidden());
        EXPECT_TRUE(invalid->countLabel->isHidden());
        EXPECT_TRUE(invalid->shopPrice->isHidden());
        EXPECT_TRUE(invalid->addView->isHidden());
    }
    // Sold-out rows show againLabel, while off-shelf rows show shopLoseLabel.
    EXPECT_FALSE(soldOut->againLabel->isHidden());
    EXPECT_TRUE(soldOut->shopLoseLabel->isHidden());
    EXPECT_FALSE(offShelf->shopLoseLabel->isHidden());
    EXPECT_TRUE(offShelf->againLabel->isHidden());
    EXPECT_FALSE(soldOut->sepView->isHidden());
    EXPECT_TRUE(offShelf->sepView->isHidden()) << "the last invalid line";
    EXPECT_TRUE(
        std::dynamic_pointer_cast<RPShopCarDeleteTableViewCell>(table().cellForRow(IndexPath::forRow(2, 2))));

    EXPECT_EQ(cart->shopCarSectionView()->plusLabel->text(), "满减");
    EXPECT_FALSE(bar().strikeView->isHidden());
    EXPECT_TRUE(bar().cancelView->isHidden());
    EXPECT_FALSE(bar().selectedBtn->isSelected()) << "1002 is not selected";
    // Totals, postage and discount come straight from the reply's amounts.
    EXPECT_EQ(bar().allPriceLabel->text(), "合计:￥129.70");
    EXPECT_EQ(bar().postPriceLable->text(), "运费￥10.00");
    EXPECT_EQ(bar().plusPriceLabel->text(), "满减-￥20.00");
    EXPECT_EQ(bar().strikeBtn->currentTitle(), "去结算(3)");
    // Both saved counts follow the reply's productCounts.
    EXPECT_EQ(defaults().string("productCounts"), "3");
    EXPECT_EQ(defaults().string("shopCarTotal"), "3");
    screenshot("RPNetworkShopCarViewController-sections");
}

TEST_F(RPNetworkShopCarViewControllerTest, HeadersAreThinWhereTheirSectionsHaveNoLines)
{
    struct Row {
        const char *name;
        Value::Array lines;
        double plusHeader;
        double loseHeader;
        int loseRows;
    };
    // A header that shows nothing gets 0.01. The add-on header is 35 whenever add-on lines exist.
    // The invalid header is 10 only in the row with ordinary and add-on lines; with invalid lines
    // alone it stays thin while its section still has its 2 rows.
    const Row rows[] = {
        {"invalid lines only", {line({"1", 2})}, 0.01, 0.01, 2},
        {"ordinary lines only", {line({"1"})}, 0.01, 0.01, 0},
        {"add-on lines only", {line({"1", 0, 1})}, 35, 0.01, 0},
        {"ordinary and add-on lines", {line({"1"}), line({"2", 0, 1})}, 35, 10, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        open(cartReply(row.lines));
        EXPECT_DOUBLE_EQ(table().rectForHeader(1).height(), row.plusHeader);
        EXPECT_DOUBLE_EQ(table().rectForHeader(2).height(), row.loseHeader);
        EXPECT_EQ(table().numberOfRows(2), row.loseRows);
        // Back to root so the next row pushes a new cart.
        navigation->popToRootViewController(false);
    }
}

TEST_F(RPNetworkShopCarViewControllerTest, CarLevelFollowsTheLoginAndTheLinesAndAnEmptyCartKeepsIt)
{
    struct Row {
        const char *name;
        bool loggedIn;
        Value::Array lines;
        const char *before;
        const char *after;
    };
    // Logged out with any lines sets CarLevel to 2, and logged in with lines sets 1. The empty
    // rows start and end at 2.
    const Row rows[] = {
        {"logged out with lines", false, {line({})}, "1", "2"},
        {"logged out with invalid lines only", false, {line({"1", 2})}, "1", "2"},
        {"logged out, empty cart", false, {}, "2", "2"},
        {"logged in with lines", true, {line({})}, "2", "1"},
        {"logged in, empty cart", true, {}, "2", "2"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        row.loggedIn ? logIn() : logOut();
        defaults().set("CarLevel", QString::fromUtf8(row.before));
        // Starting at 7 shows that an empty answer resets both counts to 0.
        defaults().set("productCounts", "7");
        defaults().set("shopCarTotal", "7");
        open(cartReply(row.lines));
        // The table is hidden exactly when the reply has no lines.
        EXPECT_EQ(table().isHidden(), row.lines.empty());
        EXPECT_EQ(defaults().string("CarLevel"), QString::fromUtf8(row.after));
        if (row.lines.empty()) {
            EXPECT_EQ(defaults().string("productCounts"), "0");
            EXPECT_EQ(defaults().string("shopCarTotal"), "0");
        }
    }
}

TEST_F(RPNetworkShopCarViewControllerTest, AnEmptyCartShowsTheWayBackToTheHomeTab)
{
    open(cartReply({}));
    EXPECT_FALSE(cart->pushBtn()->isHidden());
    EXPECT_TRUE(table().isHidden());
    EXPECT_TRUE(cart->editBtn()->isHidden());
    // An empty cart has no bottom bar at all.
    EXPECT_EQ(cart->shopCarBottomView(), nullptr);
    screenshot("RPNetworkShopCarViewController-empty");

    QStringList told;
    // The shared int serves only as the observer handle given to the center.
    const auto observer = std::make_shared<int>();
    platform::NotificationCenter::defaultCenter().addObserver(
        observer, "clickTag",
        [&told](const platform::Notification &note) { told.append(note.object.text()); });
    ASSERT_TRUE(tap(cart->pushBtn().get()));
    advance(0.5);
    // The button posts clickTag with the text 0, the value the back button sends for shopTabar 0,
    // and pops to root.
    EXPECT_EQ(told, QStringList{"0"});
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(RPNetworkShopCarViewControllerTest, PlusAndMinusSendAChangeOfOneAndTheAnswerShowsTheCount)
{
    open(fullCart());
    // The update reply becomes the new cart: 1001 at 3 and add-on 1003 at 1.
    store.route("/cart/order/update",
                cartReply({line({"1001", 0, 0, "1", 3}), line({"1003", 0, 1, "1", 1})}));
    ASSERT_TRUE(tap(row(0, 0)->addView.get()));
    EXPECT_TRUE(cart->activityView()->isAnimating());
    settle();
    Value change = lastBody("/cart/order/update").at(0);
    EXPECT_EQ(change["productId"], Value("1001"));
    // count carries the change, +1 as the string 1, not the new total.
    EXPECT_EQ(change["count"], Value("1"));
    EXPECT_FALSE(cart->activityView()->isAnimating());
    EXPECT_EQ(row(0, 0)->countLabel->text(), "3");

    // Row (1, 0) is 1003 at count 1, which shows the minus image for a count that cannot go lower.
    const auto one = row(1, 0);
    EXPECT_EQ(one->reduceImage->image().pixels(), platform::Image::named("左边不能再减").pixels());
    ASSERT_TRUE(tap(one->reduceView.get()));
    settle();
    change = lastBody("/cart/order/update").at(0);
    EXPECT_EQ(change["productId"], Value("1003"));
    EXPECT_EQ(change["count"], Value("-1")) << "sent also at a count of 1";
    // One analytics event per tap, in tap order.
    EXPECT_EQ(recordedAnalytics().filter("ShoppingCar"),
              (QStringList{"ShoppingCar_countUp", "ShoppingCar_countDown"}));
}

TEST_F(RPNetworkShopCarViewControllerTest, SelectionsAreSentAndARefusedOneGoesBackAsTheCartHasIt)
{
    open(fullCart());
    store.route("/cart/order/enable", refusal("网络繁忙"));
    const auto unselected = row(0, 1);
    ASSERT_TRUE(tap(unselected->editBtn.get()));
    // The refusal then shows its message as an alert. The row is redrawn from the model, where
    // 1002 still has isEnabled 0.
    EXPECT_TRUE(unselected->editBtn->isSelected()) << "the button answers at once";
    settle();
    EXPECT_EQ(lastBody("/cart/order/enable").at(0)["isEnabled"], Value("1"));
    EXPECT_EQ(alertMessages(), QStringList{"网络繁忙"});
    EXPECT_FALSE(row(0, 1)->editBtn->isSelected());
    EXPECT_EQ(cart->model().generalArr[1]->isEnabled, "0");
    closeAlerts();

    store.route("/cart/order/enable", fullCart());
    // The bar's select-all was off because 1002 was unselected, so one request enables every line,
    // invalid ones included.
    ASSERT_TRUE(tap(bar().selectedBtn.get()));
    settle();
    EXPECT_EQ(sentProducts("/cart/order/enable"), (QStringList{"1001", "1002", "1003", "1004", "1005"}));
    for (const Value &line : lastBody("/cart/order/enable").array()) EXPECT_EQ(line["isEnabled"], Value("1"));
}

TEST_F(RPNetworkShopCarViewControllerTest, EditModeMarksLinesAndDeletesThemAfterTheSheet)
{
    open(fullCart());
    // Edit mode swaps the checkout panel for the delete panel and the row check buttons for delete
    // marks. It also makes the count controls ignore touches and turns off swipe-to-delete.
    ASSERT_TRUE(tap(cart->editBtn().get()));
    window().layoutIfNeeded();
    EXPECT_EQ(cart->editBtn()->currentTitle(), "完成");
    EXPECT_TRUE(bar().strikeView->isHidden());
    EXPECT_FALSE(bar().cancelView->isHidden());
    EXPECT_TRUE(row(0, 0)->editBtn->isHidden());
    EXPECT_FALSE(row(0, 0)->deleteBtn->isHidden());
    EXPECT_FALSE(row(0, 0)->addView->isUserInteractionEnabled());
    EXPECT_EQ(cart->editingStyleForRow(table(), IndexPath::forRow(0, 0)),
              platform::TableViewDataSource::EditingStyle::None);

    // Nothing marked: the sheet, then a word.
    ASSERT_TRUE(tap(bar().cancelBtn.get()));
    ASSERT_EQ(platform::ActionSheet::visibleSheets().size(), 1u);
    EXPECT_EQ(platform::ActionSheet::visibleSheets().front()->title(), "确定删除选中商品吗？");
    ASSERT_TRUE(tapChoiceButton("删除"));
    EXPECT_EQ(toasts(), QStringList{"没有添加删除商品"});
    // Advances past the toast's duration before the next step.
    advance(RPBaseViewController::kToastDuration + 0.5);

    // Mark-all puts every line into delArray, 5 here.
    ASSERT_TRUE(tap(bar().deleteBtn.get()));
    window().layoutIfNeeded();
    EXPECT_EQ(cart->model().delArray.size(), 5u) << "invalid lines too";
    EXPECT_TRUE(row(2, 0)->entity->selected);
    // Unmarking 1002 leaves 4 lines in delArray and clears the mark-all button.
    ASSERT_TRUE(tap(row(0, 1)->deleteBtn.get()));
    EXPECT_EQ(cart->model().delArray.size(), 4u);
    EXPECT_FALSE(bar().deleteBtn->isSelected()) << "4 marked lines against 3 valid ones";

    store.route("/cart/order/delete", cartReply({line({"1002", 0, 0, "0"})}));
    ASSERT_TRUE(tap(bar().cancelBtn.get()));
    ASSERT_TRUE(tapChoiceButton("删除"));
    settle();
    // The body lists the marked lines in delArray order and has no isEnabled field.
    EXPECT_EQ(sentProducts("/cart/order/delete"), (QStringList{"1001", "1003", "1004", "1005"}));
    EXPECT_FALSE(lastBody("/cart/order/delete").at(0).contains("isEnabled"));
    EXPECT_TRUE(cart->model().delArray.empty());
    EXPECT_FALSE(bar().cancelView->isHidden()) << "still in edit mode";

    // A reload in edit mode keeps the delete panel.
    cart->down();
    settle();
    EXPECT_FALSE(bar().cancelView->isHidden());
    EXPECT_TRUE(bar().strikeView->isHidden());
}

TEST_F(RPNetworkShopCarViewControllerTest, ASwipeDeletesOneLineButNotTheClearingRow)
{
    open(fullCart());
    store.route("/cart/order/delete", fullCart());
    // The clearing row cannot be swiped.
    EXPECT_EQ(cart->editingStyleForRow(table(), IndexPath::forRow(2, 2)),
              platform::TableViewDataSource::EditingStyle::None);
    // IndexPath::forRow takes the row first, so this swipes row 1 of section 0, which is 1002.
    dragContent(table(), QPointF(-120, 0), QPointF(), table().rectForRow(IndexPath::forRow(1, 0)).center());
    ASSERT_EQ(table().indexPathForSwipedRow(), IndexPath::forRow(1, 0));
    ASSERT_TRUE(tap(table().deleteConfirmationButton().get()));
    settle();
    const Value sentLines = lastBody("/cart/order/delete");
    ASSERT_EQ(sentLines.size(), 1);
    EXPECT_EQ(sentLines.at(0)["productId"], Value("1002"));
    EXPECT_FALSE(sentLines.at(0).contains("isBackapp"));
}

TEST_F(RPNetworkShopCarViewControllerTest, TappedRowsOpenTheirProductOrClearTheInvalidLines)
{
    open(cartReply({line({"1001", 0, 0, "1", 1, true}), line({"1004", 1}), line({"1005", 2})}));
    // Taps the row and returns the detail stub's inputs after popping back; returns nullopt when
    // no detail scene was pushed.
    const auto opened = [this](int section, int index) {
        EXPECT_TRUE(tap(row(section, index).get()));
        advance(0.5);
        const auto detail =
            std::dynamic_pointer_cast<SceneStub<ProductDetailScene>>(navigation->topViewController());
        if (detail) {
            navigation->popViewController(false);
            settle();
        }
        return detail ? detail->inputs : std::nullopt;
    };
    // Of these lines, only 1001 is expected to arrive as a flash-sale product.
    const auto flash = opened(0, 0);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->productId, "1001");
    EXPECT_TRUE(flash->isFlash);
    EXPECT_EQ(opened(2, 0)->productId, "1004") << "a sold-out product still has its page";
    EXPECT_FALSE(opened(2, 1)) << "an off-shelf product has none";

    store.route("/cart/order/delete", cartReply({line({"1001"})}));
    // Tapping the clearing row deletes every invalid line in one request, without starting the
    // spinner.
    ASSERT_TRUE(tap(table().cellForRow(IndexPath::forRow(2, 2)).get()));
    EXPECT_FALSE(cart->activityView()->isAnimating());
    settle();
    EXPECT_EQ(sentProducts("/cart/order/delete"), (QStringList{"1004", "1005"}));
    EXPECT_EQ(table().numberOfRows(2), 0);
}

TEST_F(RPNetworkShopCarViewControllerTest, CheckoutWantsALoginAndASelectedLine)
{
    open(cartReply({line({"1001", 0, 0, "0"})}));
    ASSERT_TRUE(tap(bar().strikeBtn.get()));
    advance(0.5);
    // Logged out, checkout pushes the login scene instead of paying.
    EXPECT_TRUE(std::dynamic_pointer_cast<RPLoginViewController>(navigation->topViewController()));
    navigation->popViewController(false);
    settle();

    logIn();
    ASSERT_TRUE(tap(bar().strikeBtn.get()));
    // Logged in but with 1001 unselected, checkout only shows a toast.
    EXPECT_EQ(toasts(), QStringList{"未选择结算商品"});

    // Reloading with fullCart gives selected lines to pay for.
    store.route("/cart/order/list", fullCart());
    cart->down();
    settle();
    ASSERT_TRUE(tap(bar().strikeBtn.get()));
    advance(0.5);
    const auto payment = std::dynamic_pointer_cast<SceneStub<PayMentScene>>(navigation->topViewController());
    ASSERT_TRUE(payment);
    QStringList products;
    for (const PurchaseLine &order : payment->inputs->productArray) products.append(order.productId);
    EXPECT_EQ(products, (QStringList{"1001", "1003"})) << "the selected lines that can be bought";
    // The model's cart entity and the cart itself, as preView, go along to payment.
    EXPECT_EQ(payment->inputs->entity1, cart->model().shopCarEntity);
    EXPECT_EQ(payment->inputs->preView.lock(), cart);
}

TEST_F(RPNetworkShopCarViewControllerTest, BackTellsTheTabBarTheTabItReturnsTo)
{
    struct Row {
        qint64 shopTabar;
        Value told;
    };
    // Tabs 0 to 2 are echoed back as text; 7 sends a null Value.
    const Row rows[] = {{0, Value("0")}, {1, Value("1")}, {2, Value("2")}, {7, Value()}};
    std::vector<Value> told;
    const auto observer = std::make_shared<int>();
    platform::NotificationCenter::defaultCenter().addObserver(
        observer, "clickTag", [&told](const platform::Notification &note) { told.push_back(note.object); });
    for (const Row &row : rows) {
        SCOPED_TRACE(row.shopTabar);
        told.clear();
        open(cartReply({}), row.shopTabar);
        ASSERT_TRUE(tap(cart->leftItem.get()));
        advance(0.5);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front(), row.told);
        EXPECT_EQ(navigation->topViewController(), root);
    }
}

TEST_F(RPNetworkShopCarViewControllerTest, ScrollingTakesUpToFiftyPointsOffTheTopInset)
{
    open(fullCart());
    // Rows run in order: 30 gives -30 and 80 is capped at -50. The -20 row then still reads -50.
    for (const auto &[offset, top] :
         {std::pair{30.0, -30.0}, std::pair{80.0, -50.0}, std::pair{-20.0, -50.0}}) {
        table().setContentOffset(QPointF(0, offset));
        EXPECT_EQ(table().contentInset().top, top) << offset;
    }
}

TEST_F(RPNetworkShopCarViewControllerTest, ARefusedListShowsItsMessageAndLeavesTheScreenAsItWas)
{
    // A refused list shows its message and leaves neither the table nor the empty-cart button
    // visible.
    open(refusal("登录已失效，请重新登录"));
    EXPECT_EQ(alertMessages(), QStringList{"登录已失效，请重新登录"});
    EXPECT_EQ(cart->hudView(), nullptr);
    EXPECT_TRUE(table().isHidden());
    EXPECT_TRUE(cart->pushBtn()->isHidden());
}

}  // namespace
