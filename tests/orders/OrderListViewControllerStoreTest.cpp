#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/services/Settings.h"
#include "platform/media/Image.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/TableView.h"

#include "ui/shared/RPProductScoreView.h"

#include "orders/OrdersFixture.h"
#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPEditMyIndentView.h"
#include "orders/RPJudgeShopTextView.h"
#include "orders/RPJudgeShopView.h"
#include "orders/RPJudgeShopViewController.h"
#include "orders/RPLoseShopViewController.h"
#include "orders/RPMyIndentTableViewCell.h"
#include "orders/RPWaitForGoodsTableViewCell.h"
#include "orders/RPWaitJudgeCell.h"

#include "LocalStore.h"
#include "accounts/Accounts.h"
#include "local-store/StoreClient.h"
#include "local-store/StorePurchase.h"

using platform::IndexPath;

namespace {

constexpr qint64 kProduct = 1021;

// The order screens against the local store, as the demo shopper: what the shopper does on the
// screens is what the store keeps, and what the store does to an order (shipping it) the screens show.
class OrdersOverTheLocalStoreTest : public OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        QString error;
        // Uses the store's shipped data, keeps its state in this test's temporary directory, and
        // hashes passwords at the minimum cost.
        localStore = LocalStore::create(
            {LocalStore::shippedDataFolder(), stateDir.path(), false, secrets::HashCost::Minimum}, &error);
        ASSERT_TRUE(localStore) << error.toStdString();
        // The store reads time through this lambda, so changing storeNow moves the store's clock.
        localStore->setNow([this] { return storeNow; });
        // Port 0 asks for any free port; a zero result means listening failed.
        ASSERT_NE(localStore->listen(0), 0);
        pointHostsAt(localStore->origin());
        changeSettings([this](platform::Settings &settings) {
            settings.standIns.paymentResult = "success";
            settings.keys.paymentAggregatorKey = localStore->paymentAggregatorKey();
        });
        client = std::make_unique<StoreClient>(*localStore);
        // Logs in through the store directly; the token and userId it returns go into the defaults
        // so that the screens send them.
        const QJsonObject login = client->post(
            "/login", {{"mobilephone", Accounts::kDemoPhone}, {"passwd", Accounts::kDemoPassword}});
        ASSERT_EQ(login["status"].toInt(), 0);
        token = login["result"].toString();
        userId = QString::number(login["userId"].toInteger());
        defaults().set(QStringLiteral("token"), token);
        defaults().set(QStringLiteral("userId"), userId);
    }

    void TearDown() override
    {
        OrdersFixture::TearDown();
        client.reset();
        localStore.reset();
    }

    // Creates one unpaid order for kProduct and returns its id.
    QString buy() { return buyOnePiece(*client, token, userId, kProduct); }

    QJsonObject storeCall(const QString &path, QJsonObject parameters)
    {
        // Every direct store call carries the shopper's credentials.
        parameters.insert("token", token);
        parameters.insert("userId", userId);
        return client->post(path, parameters);
    }

    // Reads the order's orderType as the store keeps it. The tests expect 1 after payment, 2 once
    // received, 3 once reviewed and 6 once cancelled.
    int storedState(const QString &orderId)
    {
        return storeCall("/order/detail", {{"orderId", orderId}, {"addressId", "1"}})["orderType"].toInt();
    }

    std::shared_ptr<RPMyIndentTableViewController> openAllOrders()
    {
        return open(std::make_shared<RPMyIndentTableViewController>());
    }

    template <class Cell>
    static std::shared_ptr<Cell> rowOf(platform::TableView &table, int section = 0, int row = 0)
    {
        // Lays the table out first so the row's cell exists; the cast yields null when the row
        // holds another cell type.
        table.layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(table.cellForRow(IndexPath{section, row}));
    }

    QTemporaryDir stateDir;
    std::unique_ptr<LocalStore> localStore;
    std::unique_ptr<StoreClient> client;
    QString token;
    QString userId;
    qint64 storeNow = QDateTime::currentMSecsSinceEpoch();
};

// The whole life of an order on the screens: bought, paid from its detail, shipped by the store,
// received, reviewed with stars, text and a photo, and the review on the product's page.
TEST_F(OrdersOverTheLocalStoreTest, AnOrderFromPurchaseToReviewOnTheProductPage)
{
    const QString orderId = buy();
    const auto list = openAllOrders();
    ASSERT_EQ(list->dataArr.size(), 1u);
    EXPECT_EQ(list->dataArr[0].orderId, orderId);
    EXPECT_EQ(rowOf<RPMyIndentTableViewCell>(*list->table())->evaluateBtn->currentTitle(),
              QStringLiteral("待支付"));
    screenshot(QStringLiteral("RPMyIndentTableViewController"));

    const auto unpaid = open(std::make_shared<RPWaitPayViewController>());
    ASSERT_EQ(unpaid->orders().size(), 1u);
    screenshot(QStringLiteral("RPWaitPayViewController"));
    unpaid->didSelectRow(*unpaid->table(), IndexPath{0, 0});
    settle();
    const auto detail = std::dynamic_pointer_cast<RPMyIndentDetailsViewController>(top());
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->editView);
    ASSERT_TRUE(tap(detail->editView->payBtn.get()));
    ASSERT_TRUE(pumpUntil([&] { return storedState(orderId) == 1; })) << "the store took the payment";
    navigation->popToRootViewController(false);
    settle();

    // Shipping goes through a store-side endpoint, not through any screen.
    const QJsonObject shipped = client->post("/_store/order/ship", {{"orderId", orderId}});
    ASSERT_EQ(shipped["status"].toInt(), 0);
    storeNow += 30 * 3600 * 1000;  // the parcel has been on its way for a day and more
    const auto waiting = open(std::make_shared<RPWaitConsigneeViewController>());
    ASSERT_EQ(waiting->listArray.size(), 1u);
    EXPECT_FALSE(waiting->listArray[0].tms_code.isEmpty()) << "the parcel code the store gave";
    screenshot(QStringLiteral("RPWaitConsigneeViewController"));
    ASSERT_TRUE(tap(rowOf<RPWaitForGoodsTableViewCell>(*waiting->table())->JumpToPostBtn.get()));
    settle();
    const auto trace = std::dynamic_pointer_cast<RPLogisticsTableViewController>(top());
    ASSERT_TRUE(trace);
    // After the 30-hour step, the trace must list at least three entries.
    EXPECT_GE(trace->logArr.size(), 3u);
    screenshot(QStringLiteral("RPLogisticsTableViewController"));
    navigation->popViewController(false);
    settle();

    ASSERT_TRUE(tap(rowOf<RPWaitForGoodsTableViewCell>(*waiting->table())->btn.get()));
    // Confirming receipt first asks through an alert, and the order moves to 2 only after its
    // button is tapped.
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_EQ(storedState(orderId), 2);
    EXPECT_TRUE(waiting->listArray.empty());
    navigation->popToRootViewController(false);
    settle();

    const auto toReview = open(std::make_shared<RPWaitJudgeViewController>());
    ASSERT_EQ(toReview->sections().size(), 1u);
    screenshot(QStringLiteral("RPWaitJudgeViewController"));
    ASSERT_TRUE(tap(rowOf<RPWaitJudgeCell>(*toReview->table())->pushBtn.get()));
    settle();
    // The review is presented modally rather than pushed, so it is found on the presenting screen.
    auto *const review = dynamic_cast<RPJudgeShopViewController *>(toReview->presentedViewController());
    ASSERT_TRUE(review);
    // Dragging 200 points right across the score view sets the rating to its full 5.
    drag(review->headerView->scoreView.get(), QPointF(200, 0));
    EXPECT_EQ(review->rating, 5);
    ASSERT_TRUE(tap(review->textBox->textView.get()));
    ASSERT_TRUE(review->textBox->textView->insertText(QStringLiteral("面料舒服，尺码合适")));
    // A 1600 by 800 photo filled with one colour gives the review an image to upload.
    QImage photo(1600, 800, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    review->addPhoto(platform::Image(photo));
    screenshot(QStringLiteral("RPJudgeShopViewController"));
    review->submit();
    settle();
    settle(1);
    EXPECT_FALSE(toReview->presentedViewController()) << "the review closes once the store took it";
    EXPECT_EQ(storedState(orderId), 3) << "its only line reviewed, the order is done";
    EXPECT_TRUE(toReview->sections().empty());
    const auto reviewed = open(std::make_shared<RPAlreadyJudgeViewController>());
    ASSERT_EQ(reviewed->sections().size(), 1u);
    screenshot(QStringLiteral("RPAlreadyJudgeViewController"));

    // The review text must appear among the product's comments as the store serves them.
    const QJsonObject comments =
        client->post("/product/comment/v3", {{"productId", kProduct}, {"currentPage", "1"}});
    const QJsonDocument shown(comments);
    EXPECT_TRUE(shown.toJson().contains("面料舒服，尺码合适")) << shown.toJson().toStdString();
}

// Cancelling from the detail, buying a cancelled order again (which drops it) and deleting an invalid
// order, each kept by the store.
TEST_F(OrdersOverTheLocalStoreTest, CancelDeleteAndBuyAgainAreTheStores)
{
    const QString orderId = buy();
    const auto detail = openDetail(orderId, QString());
    ASSERT_TRUE(detail->editView);
    ASSERT_TRUE(tap(detail->editView->cancelBtn.get()));
    // Cancelling asks for confirmation; once the store marks the order 6, the detail pops back to
    // root.
    ASSERT_TRUE(tapAlertButton(QStringLiteral("是")));
    settle();
    settle(1);
    EXPECT_EQ(storedState(orderId), 6);
    EXPECT_EQ(top(), root) << "the detail leaves once the order is cancelled";

    const auto again = openDetail(orderId, QString());
    ASSERT_TRUE(again->editView);
    // On a cancelled order, the pay button carries the buy-again title, and tapping it puts the
    // product in the cart.
    EXPECT_EQ(again->editView->payBtn->currentTitle(), QStringLiteral("重新购买"));
    ASSERT_TRUE(tap(again->editView->payBtn.get()));
    settle();
    const QJsonObject cart = storeCall("/cart/order/list", {});
    EXPECT_TRUE(QJsonDocument(cart).toJson().contains(QByteArray::number(kProduct)))
        << QJsonDocument(cart).toJson().toStdString();
    settle(1);
    EXPECT_EQ(top(), root) << "bought again, the old order is gone and so is its detail";
    // The old order is gone, so /order/detail answers with a non-zero status.
    EXPECT_NE(storeCall("/order/detail", {{"orderId", orderId}, {"addressId", "1"}})["status"].toInt(), 0);

    const QString other = buy();
    // The second order is cancelled through the store directly, which makes it the one entry on
    // the invalid-orders screen.
    ASSERT_EQ(storeCall("/order/cancel", {{"orderId", other}})["status"].toInt(), 0);

    const auto invalid = open(std::make_shared<RPLoseShopViewController>());
    ASSERT_EQ(invalid->orders().size(), 1u);
    screenshot(QStringLiteral("RPLoseShopViewController"));
    // Deleting row 0 removes the order from the screen and from the store.
    invalid->deleteOrder(0);
    settle();
    EXPECT_TRUE(invalid->orders().empty());
    EXPECT_NE(storeCall("/order/detail", {{"orderId", other}, {"addressId", "1"}})["status"].toInt(), 0)
        << "the store no longer has it";
}

}  // namespace
