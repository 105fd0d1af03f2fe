/*
 * Runs the server cart screen against a real LocalStore listening on a port, instead of canned
 * routes. SetUp starts the store in a temporary state folder and points the app's hosts at its
 * origin. It also picks SKUs of one catalog product that have at least 5 in stock. Tests add lines
 * through StoreClient as a logged-out product page would, then push the cart and compare its rows
 * and checkout title with the count that a fresh RPSHopDateButton reads. TearDown runs the screen
 * fixture's teardown, which waits for replies, before releasing the client and then the store.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/MyTool.h"

#include "ui/shared/RPSHopDateButton.h"

#include "cart/NetworkShopCarFixture.h"

#include "LocalStore.h"
#include "catalog/Catalog.h"
#include "catalog/ProductFacts.h"
#include "local-store/StoreClient.h"
#include "support/Gestures.h"

using platform::IndexPath;

namespace {

constexpr qint64 kProduct = 1051;

// The server cart against the local store: what the shopper does on the screen is what the store
// keeps, and the badge follows the store's count.
class CartOverTheLocalStoreTest : public NetworkShopCarFixture {
protected:
    void SetUp() override
    {
        NetworkShopCarFixture::SetUp();
        QString error;
        localStore = LocalStore::create(
            {LocalStore::shippedDataFolder(), stateDir.path(), false, secrets::HashCost::Minimum}, &error);
        ASSERT_TRUE(localStore) << error.toStdString();
        // Port 0 lets the store pick a free port; a return of 0 means it is not listening.
        ASSERT_NE(localStore->listen(0), 0);
        localStore->restartFlashSale(0);
        // From here the screen's calls go to this store's origin, not to the fixture's routes.
        pointHostsAt(localStore->origin());
        client = std::make_unique<StoreClient>(*localStore);
        const std::optional<Catalog> catalog =
            Catalog::load(LocalStore::shippedDataFolder() + "/catalog.json", &error);
        ASSERT_TRUE(catalog);
        const ProductFacts facts(*catalog->product(kProduct));
        // Only SKUs with a stock of 5 or more are kept. Two are needed because the first test adds
        // two separate lines of the same product.
        for (const ProductFacts::Sku &sku : facts.skus()) {
            if (sku.stock >= 5) skus.append(sku.skuProps);
        }
        ASSERT_GE(skus.size(), 2);
    }

    void TearDown() override
    {
        NetworkShopCarFixture::TearDown();
        // Client before store, since the client was built over the store.
        client.reset();
        localStore.reset();
    }

    // What the product page sends for one SKU of the product, as a shopper who is not logged in.
    void addToCart(const QString &skuProps, int count)
    {
        // Sent as a logged-out shopper: empty token, userId 0, and the device UDID in
        // tokenContent. The body is a JSON array holding this one line.
        const QJsonObject line{{"token", ""},
                               {"userId", "0"},
                               {"tokenContent", MyTool::UDID()},
                               {"productId", QString::number(kProduct)},
                               {"skuProps", skuProps},
                               {"count", QString::number(count)},
                               {"isFlash", "0"}};
        const HttpAnswer answer =
            client->call("POST", "/cart/order/add", QJsonDocument(QJsonArray{line}).toJson());
        // Status 0 is success; on failure the raw body goes into the message.
        ASSERT_EQ(answer.json()["status"].toInt(), 0) << answer.body.toStdString();
    }

    QString badge() const
    {
        // A new button each time, so the count comes from what addShopCounts() reads now. A hidden
        // label reads as an empty string.
        RPSHopDateButton button;
        button.addShopCounts();
        return button.countLabel()->isHidden() ? QString() : button.countLabel()->text();
    }

    QTemporaryDir stateDir;
    std::unique_ptr<LocalStore> localStore;
    std::unique_ptr<StoreClient> client;
    QStringList skus;
};

TEST_F(CartOverTheLocalStoreTest, ChangesOnTheScreenAreTheStoresAndTheBadgeFollows)
{
    addToCart(skus[0], 1);
    addToCart(skus[1], 2);
    push();
    ASSERT_EQ(table().numberOfRows(0), 2);
    // 1 unit of skus[0] plus 2 of skus[1] gives 3 on both the badge and the checkout title.
    EXPECT_EQ(badge(), "3");
    EXPECT_EQ(bar().strikeBtn->currentTitle(), "去结算(3)");

    const auto older = row(0, 1);
    EXPECT_EQ(older->entity->newskuProps, skus[0]) << "newest line first";
    // Plus on the older line takes its count from 1 to 2 and the badge from 3 to 4.
    ASSERT_TRUE(tap(older->addView.get()));
    settle();
    EXPECT_EQ(row(0, 1)->countLabel->text(), "2");
    EXPECT_EQ(badge(), "4");

    // A 120-point leftward drag on row 0, the newer 2-unit line, reveals its delete button.
    // Deleting it leaves 4 - 2 = 2.
    dragContent(table(), QPointF(-120, 0), QPointF(), table().rectForRow(IndexPath::forRow(0, 0)).center());
    ASSERT_TRUE(tap(table().deleteConfirmationButton().get()));
    settle();
    ASSERT_EQ(table().numberOfRows(0), 1);
    EXPECT_EQ(row(0, 0)->entity->newskuProps, skus[0]);
    EXPECT_EQ(badge(), "2");

    // Back on the screen that opened the cart, its button reads the same count.
    ASSERT_TRUE(tap(cart->leftItem.get()));
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(badge(), "2");
}

TEST_F(CartOverTheLocalStoreTest, ALineTakenOffTheShelfStillShowsItsSku)
{
    addToCart(skus[0], 1);
    push();
    ASSERT_EQ(table().numberOfRows(0), 1);
    // The SKU text shown while the product is on sale, kept to compare after it goes off shelf.
    const QString onSale = row(0, 0)->shopTypeLable->text();
    EXPECT_FALSE(onSale.isEmpty());

    // The store's own control path takes the product off sale. The cart is then left and pushed
    // again so its list is fetched anew.
    ASSERT_EQ(client->post("/_store/goods/shelf", {{"productId", kProduct}, {"onSale", false}})["status"], 0);
    ASSERT_TRUE(tap(cart->leftItem.get()));
    advance(0.5);
    push();
    // Off-shelf lines move to section 2, followed by the clearing row.
    ASSERT_EQ(table().numberOfRows(2), 2) << "the line and the row that clears it";
    const auto offShelf = row(2, 0);
    EXPECT_FALSE(offShelf->shopLoseLabel->isHidden()) << "商品已下架";
    EXPECT_EQ(offShelf->shopTypeLable->text(), onSale);
}

}  // namespace
