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

#include "Accounts.h"
#include "Catalog.h"
#include "LaunchedClientTest.h"
#include "ProductFacts.h"
#include "local-store/StoreClient.h"
#include "support/Gestures.h"

using platform::IndexPath;

namespace {

// The shopper's road into the cart: from the home feed into a product, two of its SKUs into the
// cart, the cart opened from the product page, a count changed and a line deleted; the product
// page's and the home feed's cart badges follow the store's count all the way.
class CartE2ETest : public LaunchedClientTest {
protected:
    void SetUp() override
    {
        LaunchedClientTest::SetUp();
        localStore->restartFlashSale(0);
        advance(RPStartViewController::kHoldDuration);
        const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
        ASSERT_TRUE(tabFrame);
        navigation = shownNavigation(*tabFrame);
        feed = std::dynamic_pointer_cast<RPHomeViewController>(navigation->topViewController());
        ASSERT_TRUE(feed);
        ASSERT_TRUE(pumpUntil([this] { return !feed->products().empty(); }));
    }

    void openFirstProduct()
    {
        platform::CollectionView &grid = *feed->colletionView();
        grid.scrollToItem(IndexPath{RPHomeViewController::Products, 0},
                          platform::CollectionView::ScrollPosition::Top, false);
        window().layoutIfNeeded();
        ASSERT_TRUE(tap(grid.cellForItem(IndexPath{RPHomeViewController::Products, 0}).get()));
        settle();
        detail = std::dynamic_pointer_cast<RPProductDetailViewController>(navigation->topViewController());
        ASSERT_TRUE(detail);
    }

    // The SKUs of the product shown that have stock, as the store keeps them.
    std::vector<ProductFacts::Sku> skusInStock(
        std::vector<ProductFacts::Property> *properties = nullptr) const
    {
        QString error;
        const std::optional<Catalog> catalog =
            Catalog::load(LocalStore::shippedDataFolder() + QStringLiteral("/catalog.json"), &error);
        const ProductFacts facts(*catalog->product(detail->productEntity()->productId.toLongLong()));
        if (properties) *properties = facts.properties();
        std::vector<ProductFacts::Sku> skus;
        for (const ProductFacts::Sku &sku : facts.skus()) {
            if (sku.stock >= 2) skus.push_back(sku);
        }
        return skus;
    }

    // The value chosen in each property row for the `n`th SKU of the product that has stock.
    std::vector<int> choiceOf(int n) const
    {
        std::vector<ProductFacts::Property> properties;
        const std::vector<ProductFacts::Sku> skus = skusInStock(&properties);
        for (const ProductFacts::Sku &sku : skus) {
            if (n-- > 0) continue;
            std::vector<int> choice;
            const QStringList pairs = sku.skuProps.split(QLatin1Char(';'));
            for (std::size_t p = 0; p < properties.size(); ++p) {
                const qint64 valueId = pairs[qsizetype(p)].section(QLatin1Char(':'), 1).toLongLong();
                const auto &values = properties[p].values;
                for (std::size_t v = 0; v < values.size(); ++v) {
                    if (values[v].valueId == valueId) choice.push_back(int(v));
                }
            }
            return choice;
        }
        return {};
    }

    // "加入购物车", the `n`th SKU in stock chosen, "确认".
    void addToCart(int n) { chooseSku(*detail->bottomView()->addShopBtn(), n); }

    // `button` of the product page, the `n`th SKU in stock chosen on the sheet it opens, "确认".
    void chooseSku(platform::Button &button, int n)
    {
        const std::vector<int> choice = choiceOf(n);
        ASSERT_TRUE(tap(&button));
        settle();
        ASSERT_TRUE(detail->skuView());
        RPProductDetailSkuView &sheet = *detail->skuView();
        for (int property = 0; property < int(sheet.skuEntityContents.size()); ++property) {
            window().layoutIfNeeded();
            const auto row = std::dynamic_pointer_cast<RPSkuTableViewCell>(
                sheet.tableView()->cellForRow(IndexPath{0, property}));
            ASSERT_TRUE(row);
            ASSERT_TRUE(tap(row->chips().at(std::size_t(choice.at(std::size_t(property))))->button().get()));
            ASSERT_TRUE(waitForReplies());
        }
        ASSERT_TRUE(tap(sheet.confirmButton().get()));
        settle();
        EXPECT_FALSE(detail->backView()) << "the sheet closes once the choice is taken";
    }

    void settle()
    {
        EXPECT_TRUE(waitForReplies());
        advance(1.5);
        window().layoutIfNeeded();
    }

    QString productPageBadge() const
    {
        const auto &badge = detail->bottomView()->countLabel();
        return badge->isHidden() ? QString() : badge->text();
    }

    // The demo shopper logs in on this device, as the login screen does: the device's cart becomes theirs.
    void logIn()
    {
        StoreClient client(localStore->origin());
        const QJsonObject answer =
            client.post(QStringLiteral("/login"), {{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                                   {"passwd", QString::fromLatin1(Accounts::kDemoPassword)},
                                                   {"tokenContent", MyTool::UDID()}});
        ASSERT_EQ(answer["status"].toInt(), 0);
        platform::UserDefaults &defaults = platform::UserDefaults::standard();
        defaults.set(QStringLiteral("token"), answer["result"].toString());
        defaults.set(QStringLiteral("userId"), QString::number(answer["userId"].toInteger()));
    }

    // The payment sheet's `choice` ("支付" or "取消"), once the sheet is up, and the routing that follows.
    void answerPaymentSheet(const QString &choice, const QString &picture = {})
    {
        ASSERT_TRUE(pumpUntil([] { return !platform::ActionSheet::visibleSheets().empty(); }));
        advance(platform::ActionSheet::kSlideDuration);
        window().layoutIfNeeded();
        if (!picture.isEmpty()) expectPicture(picture);
        ASSERT_TRUE(tapChoiceButton(choice));
        const auto paying = navigation->topViewController();
        ASSERT_TRUE(pumpUntil([&] {
            advance(0.1);
            return !visibleAlerts().empty() || navigation->topViewController() != paying;
        }));
        settle();
    }

    // The store's own record of an order of the demo shopper.
    QJsonObject storedOrder(const QString &orderId)
    {
        StoreClient client(localStore->origin());
        const platform::UserDefaults &defaults = platform::UserDefaults::standard();
        return client.post(QStringLiteral("/order/detail"),
                           {{"token", defaults.string(QStringLiteral("token"))},
                            {"userId", defaults.string(QStringLiteral("userId"))},
                            {"orderId", orderId}});
    }

    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<RPHomeViewController> feed;
    std::shared_ptr<RPProductDetailViewController> detail;
};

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
