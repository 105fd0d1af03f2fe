#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/TableView.h"

#include "ui/base/RPTabBarV.h"

#include "ui/shared/RPProductScoreView.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/MyIndentTableScene.h"

#include "account/RPMyInfoTableView.h"
#include "account/RPMyInfoTableViewButtonCell.h"
#include "account/RPMyInfoViewController.h"
#include "checkout/RPOrderSureViewController.h"
#include "checkout/RPPaySuccessViewController.h"
#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPEditMyIndentView.h"
#include "orders/RPJudgeShopTextView.h"
#include "orders/RPJudgeShopView.h"
#include "orders/RPJudgeShopViewController.h"
#include "orders/RPMyIndentDetailsViewController.h"
#include "orders/RPMyIndentTableViewController.h"
#include "orders/RPWaitConsigneeViewController.h"
#include "orders/RPWaitForGoodsTableViewCell.h"
#include "orders/RPWaitJudgeCell.h"
#include "orders/RPWaitJudgeViewController.h"

#include "ShopperE2EFixture.h"

using platform::IndexPath;

namespace {

// An order's whole life in the launched client against the local store: bought from the product page,
// its payment first given up and then made from the order's detail, shipped by the store, received and
// reviewed from the personal centre's order row, and the review first on the product's page.
class OrderWalkE2ETest : public ShopperE2EFixture {
protected:
    template <class Screen>
    std::shared_ptr<Screen> settled()
    {
        settle();
        return std::dynamic_pointer_cast<Screen>(top());
    }

    // A shortcut of the personal centre's order row (1 awaiting payment, 2 receipt, 3 review).
    void openShortcut(int tag)
    {
        const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
        // The tab bar shows on the tabs' root screens only.
        shownNavigation(*tabFrame)->popToRootViewController(false);
        settle();
        ASSERT_TRUE(tap(tabFrame->tabbarView->tabs[RPTabBarV::kMyTag].get()));
        shownNavigation(*tabFrame)->popToRootViewController(false);
        const auto centre = settled<RPMyInfoViewController>();
        ASSERT_TRUE(centre);
        platform::TableView &rows = *centre->infotableView->myInfoTableView;
        rows.layoutIfNeeded();
        for (int row = 0; row < rows.numberOfRows(0); ++row) {
            if (const auto cell =
                    std::dynamic_pointer_cast<RPMyInfoTableViewButtonCell>(rows.cellForRow({0, row}))) {
                ASSERT_TRUE(tap(cell->buttons[size_t(tag - 1)].get()));
                return;
            }
        }
        FAIL() << "no order row on the personal centre";
    }
};

TEST_F(OrderWalkE2ETest, FromPurchaseToTheReviewOnTheProductPage)
{
    logIn();
    openFirstProduct();
    const QString productId = detail->productEntity()->productId;
    const int reviewsBefore = detail->commentCount();
    chooseSku(*detail->bottomView()->buyBtn(), 0);
    const auto confirmation =
        std::dynamic_pointer_cast<RPOrderSureViewController>(navigation->topViewController());
    ASSERT_TRUE(confirmation);
    settle();
    ASSERT_TRUE(tap(confirmation->buyBtn.get()));
    answerPaymentSheet(QStringLiteral("取消"));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    const QString orderId = confirmation->orderId();
    ASSERT_TRUE(settled<RPMyIndentDetailsViewController>()) << "a payment given up lands on its order";

    // All orders shows it unpaid; its detail pays it.
    SceneOpener::push(*top(), MyIndentTableScene{});
    const auto all = settled<RPMyIndentTableViewController>();
    ASSERT_TRUE(all);
    ASSERT_FALSE(all->dataArr.empty());
    EXPECT_EQ(all->dataArr[0].orderId, orderId);
    EXPECT_EQ(all->dataArr[0].typeName, QStringLiteral("待支付"));
    all->didSelectRow(*all->table(), IndexPath{0, 0});
    const auto unpaid = settled<RPMyIndentDetailsViewController>();
    ASSERT_TRUE(unpaid && unpaid->editView);
    ASSERT_TRUE(tap(unpaid->editView->payBtn.get()));
    answerPaymentSheet(QStringLiteral("支付"));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPPaySuccessViewController>(top())) << "paid";
    EXPECT_EQ(storedOrder(orderId)["payType"].toString(), QStringLiteral("alipay"));

    // The store ships it; the shopper confirms receipt.
    StoreClient client(*localStore);
    ASSERT_EQ(client.post("/_store/order/ship", {{"orderId", orderId}})["status"].toInt(), 0);
    openShortcut(2);
    const auto waiting = settled<RPWaitConsigneeViewController>();
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->listArray.size(), 1u);
    const auto parcel =
        std::dynamic_pointer_cast<RPWaitForGoodsTableViewCell>(waiting->table()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(parcel);
    ASSERT_TRUE(tap(parcel->btn.get()));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_TRUE(waiting->listArray.empty());

    // Reviewed with five stars and a text.
    openShortcut(3);
    const auto toReview = settled<RPWaitJudgeViewController>();
    ASSERT_TRUE(toReview);
    ASSERT_EQ(toReview->sections().size(), 1u);
    const auto item =
        std::dynamic_pointer_cast<RPWaitJudgeCell>(toReview->table()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(item);
    ASSERT_TRUE(tap(item->pushBtn.get()));
    settle();
    auto *const review = dynamic_cast<RPJudgeShopViewController *>(toReview->presentedViewController());
    ASSERT_TRUE(review);
    drag(review->headerView->scoreView.get(), QPointF(200, 0));
    ASSERT_TRUE(tap(review->textBox->textView.get()));
    ASSERT_TRUE(review->textBox->textView->insertText(QStringLiteral("穿着很舒服，推荐")));
    expectPicture(QStringLiteral("OrderWalk-RPJudgeShopViewController"));
    review->submit();
    settle();
    settle();
    EXPECT_FALSE(toReview->presentedViewController()) << "closed once the store took it";
    EXPECT_TRUE(toReview->sections().empty());

    // The reviewed item opens its product, whose page shows the review first.
    ASSERT_TRUE(tap(toReview->rightBtn.get()));
    const auto reviewed = settled<RPAlreadyJudgeViewController>();
    ASSERT_TRUE(reviewed);
    ASSERT_EQ(reviewed->sections().size(), 1u);
    reviewed->didSelectRow(*reviewed->table(), IndexPath{0, 0});
    const auto product = settled<RPProductDetailViewController>();
    ASSERT_TRUE(product);
    EXPECT_EQ(product->productEntity()->productId, productId);
    EXPECT_EQ(product->commentCount(), reviewsBefore + 1);
    ASSERT_FALSE(product->judgeArr().empty());
    EXPECT_EQ(product->judgeArr().front()->content, QStringLiteral("穿着很舒服，推荐"));
}

}  // namespace
