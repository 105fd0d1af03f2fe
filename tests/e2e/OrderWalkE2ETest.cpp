#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "platform/foundation/UserDefaults.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "ui/base/RPTabBarV.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/MyIndentTableScene.h"

#include "account/RPLoginView.h"
#include "account/RPLoginViewController.h"
#include "account/RPMyInfoHeaderView.h"
#include "account/RPMyInfoTableView.h"
#include "account/RPMyInfoTableViewButtonCell.h"
#include "account/RPMyInfoViewController.h"
#include "checkout/RPPaySuccessViewController.h"
#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPEditMyIndentView.h"
#include "orders/RPJudgeShopTextView.h"
#include "orders/RPJudgeShopView.h"
#include "orders/RPJudgeShopViewController.h"
#include "orders/RPMyIndentDetailsViewController.h"
#include "orders/RPMyIndentTableViewCell.h"
#include "orders/RPMyIndentTableViewController.h"
#include "orders/RPWaitConsigneeViewController.h"
#include "orders/RPWaitForGoodsTableViewCell.h"
#include "orders/RPWaitJudgeCell.h"
#include "orders/RPWaitJudgeViewController.h"
#include "orders/RPWaitPayViewController.h"
#include "product/RPProductDetailViewController.h"

#include "app/RPStartViewController.h"

#include "Accounts.h"
#include "LaunchedClientTest.h"
#include "local-store/StoreClient.h"
#include "local-store/StorePurchase.h"

using platform::IndexPath;

namespace {

constexpr qint64 kProduct = 1001;

// An order's whole life in the launched client against the local store, as the demo shopper walks it
// from the personal centre: bought, paid from its detail, shipped by the store, received, reviewed, and
// the review on the product's page.
class OrderWalkE2ETest : public LaunchedClientTest {
protected:
    std::shared_ptr<platform::ViewController> top() const
    {
        return shownNavigation(*tabFrame)->topViewController();
    }

    template <class Screen>
    std::shared_ptr<Screen> settled()
    {
        for (int i = 0; i < 2; ++i) {
            advance(0.4);
            EXPECT_TRUE(waitForReplies());
        }
        advance(0.4);
        window().layoutIfNeeded();
        return std::dynamic_pointer_cast<Screen>(top());
    }

    void logIn()
    {
        advance(RPStartViewController::kHoldDuration);
        tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
        ASSERT_TRUE(tabFrame);
        ASSERT_TRUE(tap(tabFrame->tabbarView->tabs[RPTabBarV::kMyTag].get()));
        centre = std::dynamic_pointer_cast<RPMyInfoViewController>(top());
        ASSERT_TRUE(centre);
        ASSERT_TRUE(tap(centre->infotableView->infoHeaderView->baseImageView.get()));
        const auto login = settled<RPLoginViewController>();
        ASSERT_TRUE(login);
        login->loginView()->ruvanIDTextFild->setText(QString::fromLatin1(Accounts::kDemoPhone));
        login->loginView()->passWordTextFild->setText(QString::fromLatin1(Accounts::kDemoPassword));
        ASSERT_TRUE(tap(login->loginView()->loginBtn.get()));
        ASSERT_EQ(settled<RPMyInfoViewController>(), centre);
    }

    // A shortcut of the personal centre's order row (1 awaiting payment, 2 receipt, 3 review).
    void openShortcut(int tag)
    {
        shownNavigation(*tabFrame)->popToRootViewController(false);
        settled<RPMyInfoViewController>();
        centre->infotableView->myInfoTableView->layoutIfNeeded();
        for (int row = 0; row < centre->infotableView->myInfoTableView->numberOfRows(0); ++row) {
            const auto cell = std::dynamic_pointer_cast<RPMyInfoTableViewButtonCell>(
                centre->infotableView->myInfoTableView->cellForRow(IndexPath{0, row}));
            if (cell) {
                cell->buttons[size_t(tag - 1)]->sendActions();
                return;
            }
        }
        ADD_FAILURE() << "no order row on the personal centre";
    }

    std::shared_ptr<RPBaseTabBarC> tabFrame;
    std::shared_ptr<RPMyInfoViewController> centre;
};

TEST_F(OrderWalkE2ETest, FromPurchaseToTheReviewOnTheProductPage)
{
    changeSettings([](platform::Settings &settings) { settings.standIns.paymentResult = "success"; });
    StoreClient client(localStore->origin());
    logIn();
    const platform::UserDefaults &defaults = platform::UserDefaults::standard();
    const QString orderId = buyOnePiece(client, defaults.string(QStringLiteral("token")),
                                        defaults.string(QStringLiteral("userId")), kProduct);

    // All orders shows it unpaid.
    SceneOpener::push(*centre, MyIndentTableScene{});
    const auto all = settled<RPMyIndentTableViewController>();
    ASSERT_TRUE(all);
    ASSERT_FALSE(all->dataArr.empty());
    EXPECT_EQ(all->dataArr[0].orderId, orderId);
    EXPECT_EQ(all->dataArr[0].typeName, QStringLiteral("待支付"));

    // Paid from its detail, through the awaiting-payment list.
    openShortcut(1);
    const auto unpaid = settled<RPWaitPayViewController>();
    ASSERT_TRUE(unpaid);
    ASSERT_EQ(unpaid->orders().size(), 1u);
    unpaid->didSelectRow(*unpaid->table(), IndexPath{0, 0});
    const auto detail = settled<RPMyIndentDetailsViewController>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->editView);
    ASSERT_TRUE(tap(detail->editView->payBtn.get()));
    EXPECT_TRUE(pumpUntil([&] {
        advance(0.1);
        return std::dynamic_pointer_cast<RPPaySuccessViewController>(top()) != nullptr;
    })) << "paid, the payment's success shows";

    // The store ships it; the shopper confirms receipt.
    ASSERT_EQ(client.post("/_store/order/ship", {{"orderId", orderId}})["status"].toInt(), 0);
    openShortcut(2);
    const auto waiting = settled<RPWaitConsigneeViewController>();
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->listArray.size(), 1u);
    expectPicture(QStringLiteral("OrderWalk-RPWaitConsigneeViewController"));
    const auto parcel =
        std::dynamic_pointer_cast<RPWaitForGoodsTableViewCell>(waiting->table()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(parcel);
    ASSERT_TRUE(tap(parcel->btn.get()));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settled<RPWaitConsigneeViewController>();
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
    settled<platform::ViewController>();
    auto *const review = dynamic_cast<RPJudgeShopViewController *>(toReview->presentedViewController());
    ASSERT_TRUE(review);
    drag(review->headerView->scoreView.get(), QPointF(200, 0));
    ASSERT_TRUE(tap(review->textBox->textView.get()));
    ASSERT_TRUE(review->textBox->textView->insertText(QStringLiteral("穿着很舒服，推荐")));
    expectPicture(QStringLiteral("OrderWalk-RPJudgeShopViewController"));
    review->submit();
    settled<RPWaitJudgeViewController>();
    advance(1.5);
    settled<RPWaitJudgeViewController>();
    EXPECT_FALSE(toReview->presentedViewController());
    EXPECT_TRUE(toReview->sections().empty());

    // The reviewed item opens its product, whose page shows the review first.
    ASSERT_TRUE(tap(toReview->rightBtn.get()));
    const auto reviewed = settled<RPAlreadyJudgeViewController>();
    ASSERT_TRUE(reviewed);
    ASSERT_EQ(reviewed->sections().size(), 1u);
    reviewed->didSelectRow(*reviewed->table(), IndexPath{0, 0});
    const auto product = settled<RPProductDetailViewController>();
    ASSERT_TRUE(product);
    EXPECT_EQ(product->commentCount(), 201);
    ASSERT_FALSE(product->judgeArr().empty());
    EXPECT_EQ(product->judgeArr().front()->content, QStringLiteral("穿着很舒服，推荐"));
}

}  // namespace
