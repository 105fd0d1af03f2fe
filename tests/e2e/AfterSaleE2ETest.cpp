/*
 * Walks an after-sale claim end to end against the local store. The test fixture's store client
 * logs the demo shopper in and drives the order through purchase, payment, shipping and receipt
 * with store paths. The client app is then used by clicking: the item awaiting review opens the
 * claim form, which takes a description, a picked reason and a library photo before it is
 * submitted. The store then advances the case twice, and openFirstCase reopens the after-sale list
 * each time to check the button and the number of steps. The token and userId from the store login
 * must be set before post or receivedOrder runs, and caseId before staff runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include "platform/media/PhotoPicker.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "aftersale/RPAfterSaleApplyCellTableViewCell.h"
#include "aftersale/RPAfterSaleCompleteViewController.h"
#include "aftersale/RPAfterSaleDetailViewController.h"
#include "aftersale/RPAfterSaleTableViewCell.h"
#include "aftersale/RPApplyFromSaleViewController.h"
#include "aftersale/RPHaveGetFoodTableViewController.h"
#include "aftersale/RPHaveGetGoodViewController.h"
#include "aftersale/RPShopAfterServiceViewController.h"
#include "aftersale/records/RPAfterSaleListModel.h"
#include "orders/RPWaitJudgeCell.h"
#include "orders/RPWaitJudgeViewController.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"
#include "accounts/Accounts.h"
#include "local-store/StoreClient.h"

namespace {

// A claim walked from the order to its result against the local store: the demo shopper's order is
// bought, paid, shipped and received through the store's paths; the shopper logs in on the client and
// applies from the item awaiting review, with a typed description, a reason picked and a photo; the
// store's staff approve and refund it; the case list, the progress and the result show each step. A
// picture of every after-sale screen it passes.
class AfterSaleE2ETest : public LaunchedClientTest {
protected:
    // The body is taken by value, so the caller's object is unchanged; the session token and
    // userId are added to each request.
    QJsonObject post(const QString &path, QJsonObject body)
    {
        body.insert("token", token);
        body.insert("userId", userId);
        return client->post(path, body);
    }

    // The demo shopper's new order of one product, paid, shipped and received.
    void receivedOrder()
    {
        // Undefined marks "none found yet", so the first SKU with buyMax above zero is kept and
        // later ones are skipped.
        QJsonValue skuProps(QJsonValue::Undefined);
        for (const QJsonValue &sku : client->post("/order/sku", {{"productId", 1021}})["skuList"].toArray())
            if (skuProps.isUndefined() && sku.toObject()["buyMax"].toInt() > 0)
                skuProps = sku.toObject()["skuProps"];
        ASSERT_FALSE(skuProps.isUndefined()) << "a SKU in stock";
        const QJsonObject line{{"token", token},    {"userId", userId},
                               {"productId", 1021}, {"skuProps", skuProps},
                               {"count", "1"},      {"isFlash", "0"},
                               {"addressId", "1"},  {"deviceId", "111"},
                               {"description", ""}, {"requestId", "after-sale-walk"}};
        const QJsonObject made = client->postLines("/order/add/v3", {line});
        ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
        // The store may return orderId as a number or as a string; it is turned into a string
        // either way for the calls that follow.
        const QString orderId = made["orderId"].isDouble() ? QString::number(made["orderId"].toInteger())
                                                           : made["orderId"].toString();
        const QJsonObject prepared =
            client->postLines("/order/paypre", {QJsonObject{{"token", token},
                                                            {"userId", userId},
                                                            {"orderId", orderId},
                                                            {"channel", "alipay"},
                                                            {"client_ip", "127.0.0.1"}}});
        const QJsonObject charge = prepared["charge"].toObject();
        // The charge from paypre is reported paid before shipping, then the shopper receives the
        // order through the token-bearing post. Pay, ship, receive is the order the store walks an
        // order through.
        ASSERT_EQ(client->notifyPayment(charge, "success").json()["result"].toString(), "success");
        ASSERT_EQ(client->post("/_store/order/ship", {{"orderId", orderId}})["status"].toInt(), 0);
        ASSERT_EQ(post("/order/receive", {{"orderId", orderId}})["status"].toInt(), 0);
    }

    // The personal centre's after-sale list, its first case's button checked and clicked.
    template <class Screen>
    std::shared_ptr<Screen> openFirstCase(const QString &expectedButton, const QString &picture)
    {
        // Failures use EXPECT and return null because gtest's ASSERT works only in functions
        // returning void; callers must ASSERT on the result.
        const auto centre = personalCentre();
        EXPECT_TRUE(centre);
        if (!centre) return nullptr;
        // Shortcut 4 opens the after-sale list, whereas shortcut 3 opens the items awaiting
        // review.
        openOrderShortcut(*centre, 4);
        const auto list = settled<RPShopAfterServiceViewController>();
        EXPECT_TRUE(list);
        if (!list) return nullptr;
        EXPECT_EQ(list->tableView->numberOfRows(0), 1);
        const auto row =
            std::dynamic_pointer_cast<RPAfterSaleTableViewCell>(list->tableView->cellForRow({0, 0}));
        EXPECT_TRUE(row);
        if (!row) return nullptr;
        EXPECT_EQ(row->detailBtn->currentTitle(), expectedButton);
        // Waits for the first case's product picture, so the screenshot isn't taken while it is
        // still loading; an empty picture name skips the screenshot.
        waitForPictures({list->productArray[0]->imageUrl.text()});
        if (!picture.isEmpty()) expectPicture(picture);
        EXPECT_TRUE(hands().click(row->detailBtn.get()));
        return settled<Screen>();
    }

    // Moves the case caseId on through the store's staff path; the caller must have read caseId
    // from the case list first.
    void staff(const QString &action)
    {
        const QJsonObject done =
            client->post("/_store/payback/advance", {{"id", caseId}, {"action", action}});
        EXPECT_EQ(done["status"].toInt(), 0) << done["errorInfo"].toString().toStdString();
    }

    std::unique_ptr<StoreClient> client;
    QString token;
    QString userId;
    qint64 caseId = 0;
};

TEST_F(AfterSaleE2ETest, AReceivedOrderIsClaimedWithAPhotoAndFollowedToItsRefund)
{
    // A 640x480 single-colour JPEG goes into a temporary folder, which becomes the photo library,
    // so typing scratch.jpg later picks it.
    QTemporaryDir photos;
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 200));
    ASSERT_TRUE(photo.save(QDir(photos.path()).filePath(QStringLiteral("scratch.jpg"))));
    platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::PhotoLibrary, photos.path());

    client = std::make_unique<StoreClient>(*localStore);
    const QJsonObject login =
        client->post("/login", {{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                {"passwd", QString::fromLatin1(Accounts::kDemoPassword)}});
    ASSERT_EQ(login["status"].toInt(), 0);
    token = login["result"].toString();
    userId = QString::number(login["userId"].toInteger());
    receivedOrder();

    advance(RPStartViewController::kHoldDuration);
    logInFromThePersonalCentre();

    // The application, from the received item awaiting its review.
    const auto centre = personalCentre();
    ASSERT_TRUE(centre);
    openOrderShortcut(*centre, 3);
    const auto toReview = settled<RPWaitJudgeViewController>();
    ASSERT_TRUE(toReview);
    ASSERT_EQ(toReview->sections().size(), 1u);
    const auto item = std::dynamic_pointer_cast<RPWaitJudgeCell>(toReview->table()->cellForRow({0, 0}));
    ASSERT_TRUE(item);
    ASSERT_TRUE(hands().click(item->afterServiceBtn.get()));
    const auto entry = settled<RPApplyFromSaleViewController>();
    ASSERT_TRUE(entry);
    expectPicture(QStringLiteral("RPApplyFromSaleViewController"));
    ASSERT_TRUE(hands().click(entry->view()->subviews()[1].get()));  // "已收到货"
    const auto container = settled<RPHaveGetGoodViewController>();
    ASSERT_TRUE(container);
    // The cast assumes the container's table controller is the received-goods form.
    auto &form = static_cast<RPHaveGetFoodTableViewController &>(*container->tableVC);
    ASSERT_GE(form.reasonArray.size(), 2u);
    ASSERT_TRUE(hands().click(form.descriptionRow->textView.get()));
    ASSERT_TRUE(hands().type(QStringLiteral("鞋面有一道划痕")));

    // The reason: its field opens the picker, whose second reason is clicked, and "确认".
    ASSERT_TRUE(hands().click(form.reason.get()));
    advance(platform::Keyboard::kAnimationDuration);
    platform::PickerView &picker = *form.pickerView;
    // Rows 1 and then 2 are clicked, with a second advanced after each, which should leave row 2
    // selected; the next line checks that.
    for (int row = 1; row <= 2; ++row) {
        ASSERT_TRUE(hands().click(picker.viewForRow(row, 0).get()));
        advance(1);
    }
    ASSERT_EQ(picker.selectedRow(0), 2) << "a click on a reason in sight picks it";
    ASSERT_TRUE(hands().click(buttonTitled(*form.reason->inputAccessoryView(), QStringLiteral("确认"))));
    advance(platform::Keyboard::kAnimationDuration);
    // The reason field takes the picker's own title for row 2, whatever the reason list holds.
    EXPECT_EQ(form.reason->text(), form.titleForRow(picker, 2, 0));

    // A photo from the library: its name typed into the file dialog.
    ASSERT_TRUE(hands().click(form.clickBtn.get()));
    advance(platform::ActionSheet::kSlideDuration);
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("选择照片")));
    advance(0.4);
    // Exactly one file dialog must be open; the name typed and Return pick the photo from the
    // library folder set above.
    ASSERT_EQ(platform::PhotoPicker::openPickers().size(), 1u);
    ASSERT_TRUE(hands().type(QStringLiteral("scratch.jpg")));
    ASSERT_TRUE(hands().press(Qt::Key_Return));
    ASSERT_TRUE(pumpUntil([&] { return form.photos.count() == 1; }));
    advance(0.4);
    // Lays the window out so the screenshot shows the added photo.
    window().layoutIfNeeded();
    expectPicture(QStringLiteral("RPHaveGetGoodViewController"));
    ASSERT_TRUE(hands().click(container->btn.get()));
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("申请成功")});
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("确认")));
    EXPECT_EQ(settled<platform::ViewController>(), toReview)
        << "back to the first screen above the tab's root";

    // The case list shows the case under way; its progress shows the application with its photo.
    const QJsonArray cases =
        post("/payback/list", {{"currentPage", "1"}, {"number", 20}, {"tokenContent", "d"}})["result"]
            .toArray();
    ASSERT_EQ(cases.size(), 1);
    caseId = cases.at(0).toObject()["id"].toInteger();
    auto progress = openFirstCase<RPAfterSaleDetailViewController>(
        QStringLiteral("进度详情"), QStringLiteral("RPShopAfterServiceViewController"));
    ASSERT_TRUE(progress);
    ASSERT_EQ(progress->picArray.size(), 1u);
    waitForPictures({progress->picArray[0]});
    EXPECT_FALSE(progress->backView->isHidden());
    // Each staff step adds one progress row: one more after approve and two more after refund.
    const int firstSteps = progress->tableView->numberOfRows(0);
    EXPECT_GE(firstSteps, 1);
    expectPicture(QStringLiteral("RPAfterSaleDetailViewController"));

    // The store approves: the progress shows the new step when the shopper opens it again.
    staff(QStringLiteral("approve"));
    progress = openFirstCase<RPAfterSaleDetailViewController>(QStringLiteral("进度详情"), QString());
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->tableView->numberOfRows(0), firstSteps + 1);
    EXPECT_FALSE(progress->backView->isHidden());

    // The store refunds: the case is finished; the list opens its result, whose row opens the steps.
    staff(QStringLiteral("refund"));
    const auto result = openFirstCase<RPAfterSaleCompleteViewController>(
        QStringLiteral("结果详情"), QStringLiteral("RPShopAfterServiceViewController-finished"));
    // The result screen needs its model for the amount and the product picture that follow.
    ASSERT_TRUE(result && result->model);
    EXPECT_FALSE(result->amountLabel->isHidden());
    EXPECT_TRUE(result->amountLabel->text().startsWith(QStringLiteral("金额:")));
    waitForPictures({result->model->imageUrl.text()});
    expectPicture(QStringLiteral("RPAfterSaleCompleteViewController"));
    ASSERT_TRUE(hands().click(result->progressRow.get()));
    const auto finished = settled<RPAfterSaleDetailViewController>();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->tableView->numberOfRows(0), firstSteps + 2);
    EXPECT_TRUE(finished->backView->isHidden()) << "nothing to withdraw or write once finished";
    expectPicture(QStringLiteral("RPAfterSaleDetailViewController-finished"));
}

}  // namespace
