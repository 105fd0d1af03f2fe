/*
 * Drives the product detail screen through the detail fixture's fake store. It opens the screen in
 * a navigation stack, lets requests settle, and checks what the screen builds from the detail
 * reply: pictures, reviews, tags, flash sale data, the page's top offset and the order of its
 * views. Other tests cover the all-reviews button, the like toggle for accounts and guests, and
 * the fixed tab switch that mirrors the introduce view's own. Refused or empty replies and the SKU
 * sheet on its backdrop are covered too. Before `open()`, tests set `shape` to vary the detail
 * reply; they set `skuShape` before a sheet request to vary that reply.
 */
#include "product/RPProductDetailViewController.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "net/RPRequest.h"

#include "ui/base/MyTool.h"
#include "ui/base/RPTabBarBtn.h"

#include "ui/shared/Session.h"

#include "product/DetailFixture.h"
#include "product/RPProductDetailBottomView.h"
#include "product/RPProductDetailCommentViewController.h"
#include "product/RPProductDetailIntroduceView.h"
#include "product/RPProductDetailSectionView.h"
#include "product/RPProductDetailSkuView.h"
#include "product/RPProductDetailTopView.h"
#include "product/RPShopJugeTopTableViewCell.h"

#include "support/ShopperHands.h"

namespace {

class ProductDetailTest : public DetailFixture {};

TEST_F(ProductDetailTest, LoadsTheProductUnderAnOverlayAndHandsItsRecordsToTheTable)
{
    storeLogin("42", "tk");
    // Holds the detail reply for 200 ms so the screen can be checked in its loading state.
    store.route("/product/detail/v3", TestReply::json(detailReply()).delayed(200));
    auto root = std::make_shared<RPBaseViewController>();
    navigation = showInNavigation<platform::NavigationController>(root);
    detail = std::dynamic_pointer_cast<RPProductDetailViewController>(
        SceneOpener::push(*root, ProductDetailScene{"1001", true}, false));
    EXPECT_EQ(overlaysOn(*detail->view()).size(), 1u);
    EXPECT_TRUE(detail->introduceView()->isHidden()) << "only the overlay before the first answer";
    EXPECT_EQ(detail->customNav->alpha(), 0);
    ASSERT_TRUE(settle());

    // The request carries the stored login's token and user id. Only the presence of tokenContent
    // is checked.
    const Value asked = lastBody("/product/detail/v3");
    EXPECT_EQ(asked["token"], Value("tk"));
    EXPECT_EQ(asked["userId"], Value("42"));
    EXPECT_EQ(asked["productId"], Value("1001"));
    EXPECT_FALSE(asked["tokenContent"].text().isEmpty());
    EXPECT_FALSE(detail->introduceView()->isHidden());

    EXPECT_EQ(detail->pics().size(), 2u) << "pictures marked deleted are left out";
    ASSERT_EQ(detail->judgeArr().size(), 2u) << "the first two of three reviews";
    EXPECT_EQ(detail->judgeArr()[1]->screenName, "买家1");
    EXPECT_EQ(detail->introduceView()->judgeArr(), detail->judgeArr()) << "the table shows those reviews";
    ASSERT_TRUE(detail->commententity());
    EXPECT_EQ(detail->commententity()->screenName, "买家2") << "the reply's last review, not the last shown";
    EXPECT_EQ(detail->commentCount(), 37);
    EXPECT_EQ(detail->tagArr(), (QStringList{"标签0", "标签1"}));
    EXPECT_FALSE(detail->isFlash()) << "the loaded product's flag replaces the opener's";
    EXPECT_EQ(detail->productEntity()->isFlashStr, "0");
    // Picture width + 75, the offer 44, the tags 88, two reviews as high as the last one's (30 + 70) + 50.
    EXPECT_DOUBLE_EQ(detail->top(), 375 + 75 + 44 + 88 + 2 * (30 + 70) + 50);
    // The introduce view is placed at that same offset.
    EXPECT_DOUBLE_EQ(detail->introduceView()->top(), detail->top());
    EXPECT_EQ(detail->introduceView()->introduceTableView()->numberOfRows(RPProductDetailIntroduceView::Tab),
              3);
}

// The all-reviews button takes a click wherever the page shows it: in the middle of the screen and in
// the strip just above the bottom bar, where a product's first view can leave it.
TEST_F(ProductDetailTest, TheAllReviewsButtonTakesAClickWhereverItShows)
{
    // Answers the comment screen's review request with an empty list.
    store.route("/product/comment/v3", success({{"result", Value::Array{}}}));
    open();
    ShopperHands hands(window());
    const auto table = detail->introduceView()->introduceTableView();
    // Looks the button up on each use, because scrolling can rebuild the heading cell; it yields
    // null while that cell is not shown.
    const auto more = [&table] {
        const auto heading = std::dynamic_pointer_cast<RPShopJugeTopTableViewCell>(
            table->cellForRow({RPProductDetailIntroduceView::Reviews, 0}));
        return heading ? heading->moreBtn() : nullptr;
    };
    const double barTop = detail->bottomView()->frame().top();
    const struct {
        const char *name;
        double centreY;  // where the button's middle shows, in the window
    } rows[] = {{"mid-screen", 300}, {"just above the bottom bar", barTop - 8}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(more());
        const double shownAt = more()->convertToWindow(more()->bounds().center()).y();
        // Scrolls by the gap between where the button shows and where the row wants it. A button
        // at 450 aimed at 300 raises the content offset by 150.
        table->setContentOffset(table->contentOffset() + QPointF(0, shownAt - row.centreY));
        window().layoutIfNeeded();
        ASSERT_TRUE(more());
        ASSERT_DOUBLE_EQ(more()->convertToWindow(more()->bounds().center()).y(), row.centreY);
        ASSERT_TRUE(hands.click(more().get()));
        advance(0.4);
        EXPECT_TRUE(
            std::dynamic_pointer_cast<RPProductDetailCommentViewController>(navigation->topViewController()));
        ASSERT_TRUE(settle());
        // Pops back without animation so the next row starts from the detail page.
        navigation->popViewController(false);
        ASSERT_TRUE(settle());
    }
}

TEST_F(ProductDetailTest, AFlashProductTakesItsEndTimeInSecondsAndItsStockForTheBar)
{
    shape.flash = true;
    shape.flashEndMs = 1'700'000'123'999;
    shape.buyMax = 5;
    open();
    EXPECT_TRUE(detail->isFlash());
    EXPECT_EQ(detail->productEntity()->isFlashStr, "1");
    // The end time is the millisecond value divided by 1000 with the remainder dropped:
    // 1,700,000,123,999 ms gives 1,700,000,123 s.
    EXPECT_EQ(detail->productEntity()->flashEndTime, 1'700'000'123u);
    EXPECT_EQ(detail->flashBuyMax(), "5") << "the product's own limit, filled before the flag was set";
    EXPECT_EQ(detail->bottomView()->flashBuyMax, "5");
}

TEST_F(ProductDetailTest, AFlashEndBefore1970IsASaleAlreadyOver)
{
    shape.flash = true;
    // -5,000 ms lies before 1970; the unsigned end time is stored as 0.
    shape.flashEndMs = -5'000;
    open();
    EXPECT_EQ(detail->productEntity()->flashEndTime, 0u);
}

TEST_F(ProductDetailTest, APlainProductMakesThePageOffsetTheCarouselAndPrice)
{
    // No reviews, no tags and an offer type of "0" remove every section that adds to the offset
    // beyond the pictures.
    shape.reviews = 0;
    shape.tags = 0;
    shape.plusType = "0";
    open();
    // Only the 375 picture width plus 75 is left.
    EXPECT_DOUBLE_EQ(detail->top(), 375 + 75);
}

TEST_F(ProductDetailTest, BuildsTheFloatingButtonsTheBarPairAndTheBottomBarAfterEachLoad)
{
    // A praised product starts with both like buttons selected.
    shape.isPraise = "1";
    open();
    ASSERT_TRUE(detail->topView());
    // The floating row sits 30 from the top. Share is 10 from the right edge (335 + 30 = 365), and
    // like sits 10 to its left.
    EXPECT_EQ(detail->topView()->frame(), QRectF(0, 30, 375, 30));
    EXPECT_EQ(detail->topView()->shareBtn()->frame(), QRectF(335, 0, 30, 30));
    EXPECT_EQ(detail->topView()->likeBtn()->frame(), QRectF(295, 0, 30, 30));
    EXPECT_TRUE(detail->topView()->likeBtn()->isSelected());
    // A second share and like pair lives in the custom nav bar.
    EXPECT_EQ(detail->shareBtn()->superview(), detail->customNav.get());
    EXPECT_EQ(detail->likeBtn()->frame(), QRectF(295, 30, 30, 30));
    EXPECT_TRUE(detail->likeBtn()->isSelected());
    EXPECT_EQ(detail->customNav->backgroundColor(), QColor("#ffde00"));
    EXPECT_EQ(detail->bottomView()->frame(), QRectF(0, 667 - 49, 375, 49));
    const auto &order = detail->view()->subviews();
    const auto at = [&order](const platform::View *view) {
        return std::find_if(order.begin(), order.end(),
                            [view](const auto &each) { return each.get() == view; }) -
               order.begin();
    };
    // Later subviews lie above earlier ones, so the bottom bar covers the nav bar, which covers
    // the floating buttons, the fixed switch and the table.
    EXPECT_LT(at(detail->introduceView().get()), at(detail->sectionView().get()));
    EXPECT_LT(at(detail->sectionView().get()), at(detail->topView().get()));
    EXPECT_LT(at(detail->topView().get()), at(detail->customNav.get()));
    EXPECT_LT(at(detail->customNav.get()), at(detail->bottomView().get()));

    const auto firstTop = detail->topView();
    // A reload must replace the top view and leave exactly one like button in the nav bar, not one
    // per load.
    detail->requestUIStateHud(2);
    EXPECT_TRUE(overlaysOn(*detail->view()).empty()) << "mode 2 loads without an overlay";
    ASSERT_TRUE(settle());
    EXPECT_NE(detail->topView(), firstTop);
    EXPECT_EQ(firstTop->superview(), nullptr) << "the old views leave";
    EXPECT_EQ(std::count_if(detail->customNav->subviews().begin(), detail->customNav->subviews().end(),
                            [this](const auto &view) { return view == detail->likeBtn(); }),
              1);
}

TEST_F(ProductDetailTest, ComingBackIntoViewReloadsUnderTheOverlay)
{
    open();
    // The bottom bar's shop button pushes the cart screen.
    ASSERT_TRUE(tap(detail->bottomView()->shopBtn().get()));
    advance(0.4);
    const auto cart = std::dynamic_pointer_cast<StandInCart>(navigation->topViewController());
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->shopTabar, 0);
    // Coming back into view starts a second detail request under a fresh overlay.
    navigation->popViewController(false);
    EXPECT_EQ(overlaysOn(*detail->view()).size(), 1u);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestCount("/product/detail/v3"), 2);
}

TEST_F(ProductDetailTest, ARefusedOrEmptyDetailIsShownAndItsButtonLeavesThePage)
{
    struct Case {
        const char *name;
        Value reply;
        const char *message;
    };
    // A success that carries an empty product list gets the screen's own message, shown the same
    // way as a refusal's text.
    const Case cases[] = {
        {"refused", refusal("商品信息获取失败"), "商品信息获取失败"},
        {"off the shelf", success({{"productList", Value::Array{}}}), "产品已下架"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.route("/product/detail/v3", c.reply);
        open();
        EXPECT_EQ(alertMessages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(detail->introduceView()->isHidden());
        EXPECT_TRUE(overlaysOn(*detail->view()).empty());
        // The alert's confirm button pops the detail page, leaving only the root.
        ASSERT_TRUE(tapAlertButton("确认"));
        advance(0.4);
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        // Dropped so the next case's open() builds a fresh screen.
        detail.reset();
    }
}

TEST_F(ProductDetailTest, LikingTogglesBothButtonsAndARefusalLeavesThePage)
{
    open();
    ASSERT_TRUE(tap(detail->topView()->likeBtn().get()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestCount("/product/praise"), 1);
    EXPECT_EQ(lastBody("/product/praise")["productId"], Value("1001"));
    EXPECT_TRUE(detail->likeBtn()->isSelected());
    EXPECT_TRUE(detail->topView()->likeBtn()->isSelected());

    // The nav bar starts at alpha 0, so it is made opaque before its like button is tapped.
    detail->customNav->setAlpha(1);
    ASSERT_TRUE(tap(detail->likeBtn().get()));
    ASSERT_TRUE(settle());
    // A tap on the other button cancels the like, so both buttons share one liked state.
    EXPECT_EQ(requestCount("/product/praise/cancel"), 1);
    EXPECT_FALSE(detail->likeBtn()->isSelected());
    EXPECT_FALSE(detail->topView()->likeBtn()->isSelected());

    store.route("/product/praise", refusal("请稍后再试"));
    // Called directly, with the store now refusing likes.
    detail->likeClick(*detail->likeBtn());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(detail->likeBtn()->isSelected()) << "a refusal changes neither button";
    EXPECT_EQ(alertMessages(), QStringList{"请稍后再试"});
    ASSERT_TRUE(tapAlertButton("确认"));
    advance(0.4);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(ProductDetailTest, AGuestLikesAsTheDeviceAndARefusalToAGuestEndsNoSession)
{
    Session::endOnExpiredReplies();  // as the app does at launch
    storeLogin("", "");              // after a log-out
    // The test watches these two values to tell whether the session was ended.
    platform::UserDefaults::standard().set("productCounts", "4");
    platform::UserDefaults::standard().set("CarLevel", "2");
    open();
    ASSERT_TRUE(tap(detail->topView()->likeBtn().get()));
    ASSERT_TRUE(settle());
    // A guest sends an empty token and the device id as tokenContent.
    EXPECT_EQ(lastBody("/product/praise")["token"], Value(""));
    EXPECT_EQ(lastBody("/product/praise")["tokenContent"], Value(MyTool::UDID())) << "the device likes";
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_TRUE(detail->likeBtn()->isSelected());

    // A store that takes likes from accounts only, and answers a guest as an ended session.
    store.route("/product/praise/cancel",
                Value::Object{{"status", -6}, {"errorInfo", "登录已失效，请重新登录"}});
    ASSERT_TRUE(tap(detail->topView()->likeBtn().get()));
    ASSERT_TRUE(settle());
    // The refusal's message is still shown, but the session-expired handling leaves a guest's
    // counts and the cart badge alone.
    EXPECT_EQ(alertMessages(), QStringList{"登录已失效，请重新登录"});
    EXPECT_EQ(platform::UserDefaults::standard().string("productCounts"), "4") << "no session was ended";
    EXPECT_EQ(platform::UserDefaults::standard().string("CarLevel"), "2");
    EXPECT_FALSE(detail->bottomView()->countLabel()->isHidden());
    EXPECT_EQ(detail->bottomView()->countLabel()->text(), "4");
    // Clears the session-expired handler so it does not carry into later tests.
    RPRequest::setSessionExpiredHandler({});
}

TEST_F(ProductDetailTest, TheFixedSwitchShowsOnRequestAndKeepsBothSwitchesOnOneTab)
{
    open();
    EXPECT_TRUE(detail->sectionView()->isHidden());
    // The fixed switch sits just below the 64-high top area and is 46 high.
    EXPECT_EQ(detail->sectionView()->frame(), QRectF(0, 64, 375, 46));
    // Argument 1 shows the switch and 2 hides it.
    detail->onOffDetailVCSectionView(1);
    EXPECT_FALSE(detail->sectionView()->isHidden());
    // Pressing a button on either switch sets the state on both the screen and the introduce view,
    // and selects the matching button on the other switch.
    detail->sectionView()->btns()[1]->sendActions();
    EXPECT_EQ(detail->state(), 2);
    EXPECT_EQ(detail->introduceView()->state(), 2);
    EXPECT_TRUE(detail->introduceView()->sectionView()->btns()[1]->isSelected());
    detail->introduceView()->sectionView()->btns()[0]->sendActions();
    EXPECT_EQ(detail->state(), 1);
    EXPECT_TRUE(detail->sectionView()->btns()[0]->isSelected());
    detail->onOffDetailVCSectionView(2);
    EXPECT_TRUE(detail->sectionView()->isHidden());

    // The tab survives a reload.
    detail->clickState(*detail->sectionView()->btns()[1]);
    detail->requestUIStateHud(2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(detail->introduceView()->state(), 2);
}

TEST_F(ProductDetailTest, TheSkuListsOpenTheSheetWithEachSkusPictureAndPrice)
{
    storeLogin("42", "tk");
    open();
    openSheet(RPProductDetailViewController::AddToCart);
    // The SKU request sends the user id, the product id and "1" for isSku.
    EXPECT_EQ(lastBody("/order/sku"),
              (Value(Value::Object{{"userId", "42"}, {"productId", "1001"}, {"isSku", "1"}})));
    const auto &sheet = *detail->skuView();
    // The sheet covers the lower two thirds of the 667-high window.
    EXPECT_EQ(sheet.frame(), QRectF(0, 667 / 3.0, 375, 667 * 2 / 3.0));
    EXPECT_EQ(sheet.skus.size(), 6);
    EXPECT_EQ(sheet.skuPrices.first(), "59.00");
    EXPECT_EQ(sheet.skuPics.first(), store.url("/picture.png")) << "no picture of its own: the product's";
    // The last SKU keeps a picture of its own.
    EXPECT_EQ(sheet.skuPics.last(), missing("blue.jpg"));
    EXPECT_EQ(sheet.productId, "1001");
    EXPECT_EQ(sheet.productDetailEntity, detail->productEntity());
    ASSERT_TRUE(detail->backView());
    EXPECT_EQ(sheet.superview(), detail->backView().get()) << "on the backdrop";
    EXPECT_EQ(detail->view()->subviews().back(), detail->backView()) << "the backdrop lies above all";

    // A tap on the backdrop outside the sheet closes it at once.
    window().touch(QPointF(187, 100));
    EXPECT_FALSE(detail->backView());
    // Once the backdrop is gone, the bottom bar is topmost again.
    EXPECT_EQ(detail->view()->subviews().back(), detail->bottomView());
}

TEST_F(ProductDetailTest, NoSheetOpensForANullListAndARefusalIsShown)
{
    open();
    // The SKU reply now carries a null result.
    skuShape.nullResult = true;
    detail->showBackViewWithType(RPProductDetailViewController::AddToCart);
    ASSERT_TRUE(settle());
    // A null list opens no sheet or backdrop and shows no alert.
    EXPECT_FALSE(detail->backView());
    EXPECT_TRUE(alertMessages().isEmpty());

    store.route("/order/sku", refusal("规格加载失败"));
    detail->showBackViewWithType(RPProductDetailViewController::BuyNow);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(detail->backView());
    EXPECT_EQ(alertMessages(), QStringList{"规格加载失败"});
    ASSERT_TRUE(tapAlertButton("确认"));
    EXPECT_EQ(navigation->topViewController(), detail) << "the page stays";
}

}  // namespace
