#pragma once

#include <gtest/gtest.h>

#include <QJsonObject>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include "home/RPHomeViewController.h"
#include "product/RPProductDetailBottomView.h"
#include "product/RPProductDetailSkuCellView.h"
#include "product/RPProductDetailSkuView.h"
#include "product/RPProductDetailViewController.h"
#include "product/RPSkuTableViewCell.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"
#include "catalog/Catalog.h"
#include "catalog/ProductFacts.h"
#include "local-store/StoreClient.h"

// The launched client on the home feed's tab, with what a shopper's walks share: into a product from
// the feed, a SKU chosen on its sheet, the payment sheet answered, and the store's own record of an
// order.
class ShopperE2EFixture : public LaunchedClientTest {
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

    // The wheel down the feed to its first recommended product, and a click on it.
    void openFirstProduct()
    {
        platform::CollectionView &grid = *feed->colletionView();
        const auto card = [&grid] {
            return std::static_pointer_cast<platform::View>(
                grid.cellForItem(platform::IndexPath{RPHomeViewController::Products, 0}));
        };
        ASSERT_TRUE(hands().wheelUntilShown(&grid, card));
        ASSERT_TRUE(hands().click(card().get()));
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
        ASSERT_TRUE(hands().click(&button));
        settle();
        ASSERT_TRUE(detail->skuView());
        RPProductDetailSkuView &sheet = *detail->skuView();
        for (int property = 0; property < int(sheet.skuEntityContents.size()); ++property) {
            const auto row = [&sheet, property] {
                return std::static_pointer_cast<platform::View>(
                    sheet.tableView()->cellForRow(platform::IndexPath{0, property}));
            };
            ASSERT_TRUE(hands().wheelUntilShown(sheet.tableView().get(), row));
            const auto &chips = std::static_pointer_cast<RPSkuTableViewCell>(row())->chips();
            ASSERT_TRUE(
                hands().click(chips.at(std::size_t(choice.at(std::size_t(property))))->button().get()));
            ASSERT_TRUE(waitForReplies());
        }
        ASSERT_TRUE(hands().click(sheet.confirmButton().get()));
        settle();
        EXPECT_FALSE(detail->backView()) << "the sheet closes once the choice is taken";
    }

    void settle() override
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

    // The payment sheet's `choice` ("支付" or "取消"), once the sheet is up, and the routing that follows.
    void answerPaymentSheet(const QString &choice, const QString &picture = {})
    {
        ASSERT_TRUE(pumpUntil([] { return !platform::ActionSheet::visibleSheets().empty(); }));
        advance(platform::ActionSheet::kSlideDuration);
        window().layoutIfNeeded();
        if (!picture.isEmpty()) expectPicture(picture);
        ASSERT_TRUE(hands().clickChoice(choice));
        const auto paying = top();
        ASSERT_TRUE(pumpUntil([&] {
            advance(0.1);
            return !visibleAlerts().empty() || top() != paying;
        }));
        settle();
    }

    // The store's own record of an order of the demo shopper.
    QJsonObject storedOrder(const QString &orderId)
    {
        StoreClient client(*localStore);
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
