#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "ui/base/RPTabBarBtn.h"

#include "ui/shared/RPSHopDateButton.h"

#include "cart/RPNetworkShopCarViewController.h"
#include "cart/RPShopCarBottomView.h"
#include "cart/RPShopCarTableViewCell.h"
#include "home/RPHomeViewController.h"
#include "product/RPProductDetailBottomView.h"
#include "product/RPProductDetailSkuCellView.h"
#include "product/RPProductDetailSkuView.h"
#include "product/RPProductDetailViewController.h"
#include "product/RPSkuTableViewCell.h"

#include "app/RPStartViewController.h"

#include "Catalog.h"
#include "LaunchedClientTest.h"
#include "ProductFacts.h"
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

    // The value chosen in each property row for the `n`th SKU of the product that has stock.
    std::vector<int> choiceOf(int n) const
    {
        QString error;
        const std::optional<Catalog> catalog =
            Catalog::load(LocalStore::shippedDataFolder() + QStringLiteral("/catalog.json"), &error);
        const ProductFacts facts(*catalog->product(detail->productEntity()->productId.toLongLong()));
        for (const ProductFacts::Sku &sku : facts.skus()) {
            if (sku.stock < 2 || n-- > 0) continue;
            std::vector<int> choice;
            const QStringList pairs = sku.skuProps.split(QLatin1Char(';'));
            for (std::size_t p = 0; p < facts.properties().size(); ++p) {
                const qint64 valueId = pairs[qsizetype(p)].section(QLatin1Char(':'), 1).toLongLong();
                const auto &values = facts.properties()[p].values;
                for (std::size_t v = 0; v < values.size(); ++v) {
                    if (values[v].valueId == valueId) choice.push_back(int(v));
                }
            }
            return choice;
        }
        return {};
    }

    // "加入购物车", the `n`th SKU in stock chosen, "确认".
    void addToCart(int n)
    {
        const std::vector<int> choice = choiceOf(n);
        ASSERT_TRUE(tap(detail->bottomView()->addShopBtn().get()));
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
        EXPECT_FALSE(detail->backView()) << "the sheet closes once the line is in the cart";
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

}  // namespace
