#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "net/MyTool.h"

#include "ui/base/RPTabBarBtn.h"

#include "ui/shared/Fen.h"
#include "ui/shared/OrderLineParameters.h"
#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/PayScene.h"
#include "ui/shared/scenes/ShopSureScene.h"

#include "cart/RPNetworkShopCarViewController.h"
#include "cart/RPShopCarBottomView.h"
#include "cart/RPShopCarTableViewCell.h"
#include "checkout/RPOrderSureViewController.h"
#include "checkout/RPPayMentViewController.h"
#include "checkout/RPPaySuccessViewController.h"
#include "checkout/RPPayViewController.h"
#include "checkout/RPShopSureViewController.h"
#include "home/RPHomeViewController.h"
#include "product/RPProductDetailBottomView.h"
#include "product/RPProductDetailSkuCellView.h"
#include "product/RPProductDetailSkuView.h"
#include "product/RPProductDetailViewController.h"
#include "product/RPSkuTableViewCell.h"

#include "app/RPStartViewController.h"

#include "ShopperE2EFixture.h"
#include "accounts/Accounts.h"
#include "catalog/Catalog.h"
#include "catalog/ProductFacts.h"
#include "local-store/StoreClient.h"
#include "support/Gestures.h"

using platform::IndexPath;

namespace {

// The shopper's road into the cart: from the home feed into a product, two of its SKUs into the
// cart, the cart opened from the product page, a count changed and a line deleted; the product
// page's and the home feed's cart badges follow the store's count all the way.
class CartE2ETest : public ShopperE2EFixture {};

TEST_F(CartE2ETest, TwoSkusIntoTheCartACountChangedALineDeletedAndTheBadgesFollow)
{
    openFirstProduct();
    addToCart(0);
    addToCart(1);
    EXPECT_EQ(productPageBadge(), "2");

    ASSERT_TRUE(tap(detail->bottomView()->shopBtn().get()));
    settle();
    const auto cart =
        std::dynamic_pointer_cast<RPNetworkShopCarViewController>(navigation->topViewController());
    ASSERT_TRUE(cart);
    platform::TableView &table = *cart->shopCarTableView();
    ASSERT_EQ(table.numberOfRows(RPNetworkShopCarViewController::General), 2);
    QStringList pictures;
    for (const auto &line : cart->model().shopCarArr) pictures << line->imageUrl;
    waitForPictures({pictures.begin(), pictures.end()});
    expectPicture(QStringLiteral("RPNetworkShopCarViewController"));

    const auto row = [&](int index) {
        return std::dynamic_pointer_cast<RPShopCarTableViewCell>(
            table.cellForRow(IndexPath::forRow(index, RPNetworkShopCarViewController::General)));
    };
    ASSERT_TRUE(tap(row(0)->addView.get()));
    settle();
    EXPECT_EQ(row(0)->countLabel->text(), "2");
    EXPECT_EQ(cart->shopCarBottomView()->strikeBtn->currentTitle(), "去结算(3)");

    ASSERT_TRUE(tap(cart->editBtn().get()));
    window().layoutIfNeeded();
    ASSERT_TRUE(tap(row(1)->deleteBtn.get()));
    expectPicture(QStringLiteral("RPNetworkShopCarViewController-edit"));
    ASSERT_TRUE(tap(cart->shopCarBottomView()->cancelBtn.get()));
    ASSERT_TRUE(tapChoiceButton(QStringLiteral("删除")));
    settle();
    EXPECT_EQ(table.numberOfRows(RPNetworkShopCarViewController::General), 1);
    EXPECT_EQ(cart->shopCarBottomView()->strikeBtn->currentTitle(), "去结算(2)");

    ASSERT_TRUE(tap(cart->leftItem.get()));
    settle();
    EXPECT_EQ(navigation->topViewController(), detail);
    EXPECT_EQ(productPageBadge(), "2");
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(feed->btn()->countLabel()->text(), "2");
    EXPECT_FALSE(feed->btn()->countLabel()->isHidden());
}

// The count lives in the store's state, not in the client: a store stopped and started again over the
// same state shows the same badge to the client that stayed open.
TEST_F(CartE2ETest, TheBadgesOutliveARestartOfTheLocalStore)
{
    openFirstProduct();
    addToCart(0);
    ASSERT_EQ(productPageBadge(), "1");

    restartLocalStore();
    navigation->popViewController(false);
    settle();
    EXPECT_EQ(feed->btn()->countLabel()->text(), "1");
    openFirstProduct();
    settle();
    EXPECT_EQ(productPageBadge(), "1");
}

TEST_F(CartE2ETest, FromTheCartThroughCheckoutToAPaidOrder)
{
    logIn();
    openFirstProduct();
    addToCart(0);
    ASSERT_TRUE(tap(detail->bottomView()->shopBtn().get()));
    settle();
    const auto cart =
        std::dynamic_pointer_cast<RPNetworkShopCarViewController>(navigation->topViewController());
    ASSERT_TRUE(cart);
    ASSERT_TRUE(tap(cart->shopCarBottomView()->strikeBtn.get()));
    settle();
    const auto confirmation =
        std::dynamic_pointer_cast<RPPayMentViewController>(navigation->topViewController());
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(confirmation->entity) << "the demo shopper's default address";
    waitForPictures({confirmation->productArray().at(0)["imageUrl"].text()});
    expectPicture(QStringLiteral("RPPayMentViewController"));

    ASSERT_TRUE(tap(confirmation->payBtn.get()));
    answerPaymentSheet(QStringLiteral("支付"), QStringLiteral("PaymentSheet"));
    const auto success =
        std::dynamic_pointer_cast<RPPaySuccessViewController>(navigation->topViewController());
    ASSERT_TRUE(success) << alertMessages().join(" ").toStdString();
    EXPECT_EQ(success->titleLbl->text(), QStringLiteral("支付成功"));
    expectPicture(QStringLiteral("RPPaySuccessViewController"));
    const QJsonObject order = storedOrder(confirmation->orderId());
    EXPECT_EQ(order["status"].toInt(), 0);
    EXPECT_EQ(order["payType"].toString(), "alipay") << "paid in the store";
    EXPECT_EQ(order["orderAllprice"].toString(),
              QString::fromLatin1("%1").arg(confirmation->totals().payFen / 100.0, 0, 'f', 2));

    ASSERT_TRUE(tap(success->leftItem.get()));
    settle();
    const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
    EXPECT_EQ(tabFrame->selectedIndex(), 0);
    EXPECT_EQ(navigation->topViewController(), feed) << "the first tab at its root";
}

TEST_F(CartE2ETest, ABuyNowLeftUnpaidIsPaidLaterFromThePayScreen)
{
    logIn();
    openFirstProduct();
    chooseSku(*detail->bottomView()->buyBtn(), 0);
    const auto confirmation =
        std::dynamic_pointer_cast<RPOrderSureViewController>(navigation->topViewController());
    ASSERT_TRUE(confirmation);
    settle();
    waitForPictures({detail->productEntity()->imageUrl});
    expectPicture(QStringLiteral("RPOrderSureViewController"));

    ASSERT_TRUE(tap(confirmation->buyBtn.get()));
    answerPaymentSheet(QStringLiteral("取消"));
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("支付失败")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_NE(navigation->topViewController(), confirmation) << "the order's detail";
    const QString orderId = confirmation->orderId();
    QJsonObject order = storedOrder(orderId);
    ASSERT_EQ(order["status"].toInt(), 0);
    EXPECT_EQ(order["payType"].toString(), "") << "the order stays unpaid";

    SceneOpener::push(*navigation->topViewController(),
                      PayScene{orderId, confirmation->addressId(), confirmation->orderSnStr(),
                               order["orderAllprice"].toString()});
    const auto later = std::dynamic_pointer_cast<RPPayViewController>(navigation->topViewController());
    ASSERT_TRUE(later);
    settle();
    expectPicture(QStringLiteral("RPPayViewController"));
    ASSERT_TRUE(tap(later->payBtn.get()));
    answerPaymentSheet(QStringLiteral("支付"));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPPaySuccessViewController>(navigation->topViewController()));
    order = storedOrder(orderId);
    EXPECT_EQ(order["payType"].toString(), "alipay");
}

TEST_F(CartE2ETest, TheOnDeviceCartsCheckoutShowsTheStoresPrices)
{
    logIn();
    openFirstProduct();
    const RPProductDetailEntity &product = *detail->productEntity();
    OrderLineParameters line;
    line.productId = product.productId;
    line.imageUrl = product.imageUrl;
    line.title = product.title;
    const ProductFacts::Sku sku = skusInStock().at(0);
    line.skuProps = sku.skuProps;
    line.count = QStringLiteral("1");
    line.postPrice = product.postPrice;
    line.allPrice = OrderLineParameters::lineTotal(fen::toYuan(sku.priceFen), 1, product.postPrice);
    line.addressId = QStringLiteral("1111");
    line.vendorId = product.vendorId;
    line.isFlash = QStringLiteral("0");
    SceneOpener::push(
        *detail, ShopSureScene{platform::Value::Array{line.toValue(OrderLineParameters::Variant::DeviceCart)},
                               detail});
    const auto confirmation =
        std::dynamic_pointer_cast<RPShopSureViewController>(navigation->topViewController());
    ASSERT_TRUE(confirmation);
    settle();
    ASSERT_TRUE(confirmation->tableView) << "priced: " << alertMessages().join(" ").toStdString();
    expectPicture(QStringLiteral("RPShopSureViewController"));
}

}  // namespace
