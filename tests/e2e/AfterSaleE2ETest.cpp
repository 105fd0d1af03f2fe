#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include "platform/foundation/UserDefaults.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "ui/base/RPTabBarV.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ApplyFromSaleScene.h"
#include "ui/shared/scenes/ShopAfterServiceScene.h"

#include "aftersale/RPAfterSaleApplyCellTableViewCell.h"
#include "aftersale/RPAfterSaleCompleteViewController.h"
#include "aftersale/RPAfterSaleDetailViewController.h"
#include "aftersale/RPAfterSaleListModel.h"
#include "aftersale/RPAfterSaleTableViewCell.h"
#include "aftersale/RPApplyFromSaleViewController.h"
#include "aftersale/RPHaveGetFoodTableViewController.h"
#include "aftersale/RPHaveGetGoodViewController.h"
#include "aftersale/RPShopAfterServiceViewController.h"

#include "app/RPStartViewController.h"

#include "Accounts.h"
#include "LaunchedClientTest.h"
#include "local-store/StoreClient.h"

namespace {

// A claim walked from the order to its result against the local store: the demo shopper's order is
// bought, paid, shipped and received through the store's paths; the shopper applies with a photo on
// the client; the store's staff approve and refund it; the case list, the progress and the result
// show each step. A picture of every after-sale screen it passes.
class AfterSaleE2ETest : public LaunchedClientTest {
protected:
    template <class Screen>
    std::shared_ptr<Screen> settled()
    {
        for (int i = 0; i < 3; ++i) {
            advance(0.4);
            EXPECT_TRUE(waitForReplies());
        }
        window().layoutIfNeeded();
        return std::dynamic_pointer_cast<Screen>(top());
    }

    QJsonObject post(const QString &path, QJsonObject body)
    {
        body.insert("token", token);
        body.insert("userId", userId);
        return client->post(path, body);
    }

    // The demo shopper's new order of one product, paid, shipped and received; its first line.
    QJsonObject receivedOrderLine()
    {
        QJsonValue skuProps(QJsonValue::Undefined);
        for (const QJsonValue &sku : client->post("/order/sku", {{"productId", 1001}})["skuList"].toArray())
            if (skuProps.isUndefined() && sku.toObject()["buyMax"].toInt() > 0)
                skuProps = sku.toObject()["skuProps"];
        EXPECT_FALSE(skuProps.isUndefined()) << "a SKU in stock";
        const QJsonObject line{{"token", token},    {"userId", userId},
                               {"productId", 1001}, {"skuProps", skuProps},
                               {"count", "1"},      {"isFlash", "0"},
                               {"addressId", "1"},  {"deviceId", "111"},
                               {"description", ""}, {"requestId", "after-sale-walk"}};
        const QJsonObject made = client->postLines("/order/add/v3", {line});
        EXPECT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
        const QString orderId = made["orderId"].isDouble() ? QString::number(made["orderId"].toInteger())
                                                           : made["orderId"].toString();
        const QJsonObject prepared =
            client->postLines("/order/paypre", {QJsonObject{{"token", token},
                                                            {"userId", userId},
                                                            {"orderId", orderId},
                                                            {"channel", "alipay"},
                                                            {"client_ip", "127.0.0.1"}}});
        const QJsonObject charge = prepared["charge"].toObject();
        EXPECT_EQ(client->notifyPayment(charge, "success").json()["result"].toString(), "success");
        EXPECT_EQ(client->post("/_store/order/ship", {{"orderId", orderId}})["status"].toInt(), 0);
        EXPECT_EQ(post("/order/receive", {{"orderId", orderId}})["status"].toInt(), 0);
        return post("/order/detail", {{"orderId", orderId}, {"addressId", "1"}})["result"]
            .toArray()
            .at(0)
            .toObject();
    }

    // Opens the case list from the personal centre and taps the first case's button.
    template <class Screen>
    std::shared_ptr<Screen> openFirstCase(const QString &expectedButton, const QString &picture)
    {
        SceneOpener::push(*centre, ShopAfterServiceScene{}, false);
        const auto list = settled<RPShopAfterServiceViewController>();
        EXPECT_TRUE(list);
        if (!list) return nullptr;
        EXPECT_EQ(list->tableView->numberOfRows(0), 1);
        const auto row =
            std::dynamic_pointer_cast<RPAfterSaleTableViewCell>(list->tableView->cellForRow({0, 0}));
        EXPECT_TRUE(row);
        if (!row) return nullptr;
        EXPECT_EQ(row->detailBtn->currentTitle(), expectedButton);
        waitForPictures({list->productArray[0]->imageUrl.text()});
        if (!picture.isEmpty()) expectPicture(picture);
        EXPECT_TRUE(tap(row->detailBtn.get()));
        return settled<Screen>();
    }

    void staff(const QString &action)
    {
        const QJsonObject done =
            client->post("/_store/payback/advance", {{"id", caseId}, {"action", action}});
        EXPECT_EQ(done["status"].toInt(), 0) << done["errorInfo"].toString().toStdString();
    }

    std::shared_ptr<RPBaseTabBarC> tabFrame;
    std::shared_ptr<platform::ViewController> centre;
    std::unique_ptr<StoreClient> client;
    QString token;
    QString userId;
    qint64 caseId = 0;
};

TEST_F(AfterSaleE2ETest, AReceivedOrderIsClaimedWithAPhotoAndFollowedToItsRefund)
{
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
    platform::UserDefaults::standard().set(QStringLiteral("token"), token);
    platform::UserDefaults::standard().set(QStringLiteral("userId"), userId);
    const QJsonObject line = receivedOrderLine();
    ASSERT_FALSE(line.isEmpty());

    advance(RPStartViewController::kHoldDuration);
    tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
    ASSERT_TRUE(tabFrame);
    ASSERT_TRUE(tap(tabFrame->tabbarView->tabs[RPTabBarV::kMyTag].get()));
    centre = top();
    ASSERT_TRUE(waitForReplies());

    // The application, as the order's product row opens it.
    const auto text = [](const QJsonValue &value) {
        return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
    };
    SceneOpener::push(*centre,
                      ApplyFromSaleScene{text(line["orderId"]), text(line["productId"]),
                                         line["skuHash"].toString(), float(text(line["allPrice"]).toDouble()),
                                         text(line["count"]), QStringLiteral("13800138000")},
                      false);
    const auto entry = settled<RPApplyFromSaleViewController>();
    ASSERT_TRUE(entry);
    expectPicture(QStringLiteral("RPApplyFromSaleViewController"));
    ASSERT_TRUE(tap(entry->view()->subviews()[1].get()));  // "已收到货"
    const auto container = settled<RPHaveGetGoodViewController>();
    ASSERT_TRUE(container);
    auto &form = static_cast<RPHaveGetFoodTableViewController &>(*container->tableVC);
    ASSERT_GE(form.reasonArray.size(), 2u);
    form.descriptionRow->textView->becomeFirstResponder();
    form.descriptionRow->textView->insertText(QStringLiteral("鞋面有一道划痕"));
    form.reason->becomeFirstResponder();
    form.pickerView->settleOnRow(2, 0);
    form.cancelField(dynamic_cast<platform::Button &>(*form.reason->inputAccessoryView()->viewWithTag(1)));
    form.changePhoto();
    ASSERT_TRUE(tapAlertButton(QStringLiteral("选择照片")));
    advance(0.4);
    ASSERT_EQ(platform::PhotoPicker::openPickers().size(), 1u);
    platform::PhotoPicker::openPickers().front()->choose(QStringLiteral("scratch.jpg"));
    advance(0.4);
    window().layoutIfNeeded();
    expectPicture(QStringLiteral("RPHaveGetGoodViewController"));
    ASSERT_TRUE(tap(container->btn.get()));
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("申请成功")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(settled<platform::ViewController>(), entry) << "back to the first screen above the tab's root";

    // The case list shows the case under way; its progress shows the application with its photo.
    const QJsonArray cases =
        post("/payback/list", {{"currentPage", "1"}, {"number", 20}, {"tokenContent", "d"}})["result"]
            .toArray();
    ASSERT_EQ(cases.size(), 1);
    caseId = cases.at(0).toObject()["id"].toInteger();
    const auto progress = openFirstCase<RPAfterSaleDetailViewController>(
        QStringLiteral("进度详情"), QStringLiteral("RPShopAfterServiceViewController"));
    ASSERT_TRUE(progress);
    ASSERT_EQ(progress->picArray.size(), 1u);
    waitForPictures({progress->picArray[0]});
    EXPECT_FALSE(progress->backView->isHidden());
    const int firstSteps = progress->tableView->numberOfRows(0);
    EXPECT_GE(firstSteps, 1);
    expectPicture(QStringLiteral("RPAfterSaleDetailViewController"));

    // The store approves: the progress shows the new step when the shopper comes back to it.
    staff(QStringLiteral("approve"));
    progress->viewWillAppear(false);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(progress->tableView->numberOfRows(0), firstSteps + 1);
    EXPECT_FALSE(progress->backView->isHidden());

    // The store refunds: the case is finished; the list opens its result, whose row opens the steps.
    staff(QStringLiteral("refund"));
    shownNavigation(*tabFrame)->popToViewController(centre.get(), false);
    const auto result = openFirstCase<RPAfterSaleCompleteViewController>(
        QStringLiteral("结果详情"), QStringLiteral("RPShopAfterServiceViewController-finished"));
    ASSERT_TRUE(result && result->model);
    EXPECT_FALSE(result->amountLabel->isHidden());
    EXPECT_TRUE(result->amountLabel->text().startsWith(QStringLiteral("金额:")));
    waitForPictures({result->model->imageUrl.text()});
    expectPicture(QStringLiteral("RPAfterSaleCompleteViewController"));
    ASSERT_TRUE(tap(result->progressRow.get()));
    const auto finished = settled<RPAfterSaleDetailViewController>();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->tableView->numberOfRows(0), firstSteps + 2);
    EXPECT_TRUE(finished->backView->isHidden()) << "nothing to withdraw or write once finished";
    expectPicture(QStringLiteral("RPAfterSaleDetailViewController-finished"));
}

}  // namespace
