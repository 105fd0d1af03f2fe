#include <gtest/gtest.h>

#include <QSet>
#include <QUrl>

#include "platform/media/ImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "ui/shared/RPSHopDateButton.h"

#include "home/RPHomeViewController.h"
#include "product/RPNewProductCommentCell.h"
#include "product/RPProductDetailBottomView.h"
#include "product/RPProductDetailCommentViewController.h"
#include "product/RPProductDetailIntroduceView.h"
#include "product/RPProductDetailSkuCellView.h"
#include "product/RPProductDetailSkuView.h"
#include "product/RPProductDetailTopView.h"
#include "product/RPProductDetailViewController.h"
#include "product/RPShopJugeTopTableViewCell.h"
#include "product/RPSkuTableViewCell.h"

#include "ShopperE2EFixture.h"

namespace {

// The second step of the shopper's road: from the home feed into the first recommended product, its
// page with pictures, price, tags and reviews, all its reviews page by page, and the SKU sheet with a
// choice made.
class ProductPageE2ETest : public ShopperE2EFixture {
protected:
    void waitForPictures(const QStringList &urls)
    {
        LaunchedClientTest::waitForPictures({urls.begin(), urls.end()});
    }
};

TEST_F(ProductPageE2ETest, FromTheHomeFeedIntoAProductItsReviewsAndItsSkuSheet)
{
    openFirstProduct();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->productEntity());
    EXPECT_EQ(detail->productEntity()->productId, "1001");
    EXPECT_FALSE(detail->productEntity()->title.isEmpty());
    EXPECT_EQ(detail->commentCount(), 200);
    ASSERT_EQ(detail->judgeArr().size(), 2u);
    QStringList pictures{detail->productEntity()->imageUrl};
    for (const auto &picture : detail->pics()) pictures << picture->imageUrl;
    waitForPictures(pictures);
    expectPicture(QStringLiteral("RPProductDetailViewController"));

    // The wheel further down: the reviews, and the detail pictures under the tab.
    platform::TableView &table = *detail->introduceView()->introduceTableView();
    const auto heading = [&table] {
        return std::dynamic_pointer_cast<RPShopJugeTopTableViewCell>(
            table.cellForRow(platform::IndexPath{RPProductDetailIntroduceView::Reviews, 0}));
    };
    ASSERT_TRUE(hands().wheelUntilShown(&table, heading));
    EXPECT_EQ(heading()->moreBtn()->currentTitle(), "查看全部评论(200)");
    expectPicture(QStringLiteral("RPProductDetailViewController-reviews"));

    // All reviews, and the wheel to their end loads the next page.
    ASSERT_TRUE(hands().click(heading()->moreBtn().get()));
    advance(0.5);
    const auto reviews =
        std::dynamic_pointer_cast<RPProductDetailCommentViewController>(navigation->topViewController());
    ASSERT_TRUE(reviews);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(reviews->commentArr().size(), 20u);
    QStringList avatars;
    for (const auto &review : reviews->commentArr()) avatars << review->profileImageUrl;
    waitForPictures(avatars);
    expectPicture(QStringLiteral("RPProductDetailCommentViewController"));
    platform::TableView &list = *reviews->commentTableView();
    ASSERT_TRUE(hands().wheelUntilShown(&list, [&list] {
        return list.cellForRow(platform::IndexPath{19, 0});
    }));
    ASSERT_TRUE(hands().wheel(&list, 10));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(reviews->commentArr().size(), 40u);
    ASSERT_TRUE(clickBack());
    advance(0.5);
    ASSERT_TRUE(waitForReplies());

    // "加入购物车" opens the sheet; a choice in every row shows that SKU's price and stock.
    ASSERT_TRUE(hands().click(detail->bottomView()->addShopBtn().get()));
    ASSERT_TRUE(waitForReplies());
    advance(0.5);
    ASSERT_TRUE(detail->skuView());
    RPProductDetailSkuView &sheet = *detail->skuView();
    for (int property = 0; property < int(sheet.skuEntityContents.size()); ++property) {
        const auto row = [&sheet, property] {
            return std::dynamic_pointer_cast<RPSkuTableViewCell>(
                sheet.tableView()->cellForRow(platform::IndexPath{0, property}));
        };
        ASSERT_TRUE(hands().wheelUntilShown(sheet.tableView().get(), row));
        ASSERT_TRUE(hands().click(row()->chips().front()->button().get()));
        ASSERT_TRUE(waitForReplies());
    }
    EXPECT_TRUE(sheet.skus.contains(sheet.skuProps())) << sheet.skuProps().toStdString();
    waitForPictures(sheet.skuPics);
    expectPicture(QStringLiteral("RPProductDetailSkuView"));
}

// A shopper who is not logged in, with goods in the device's cart, likes a product: the store keeps the
// like for the device, the page stays, and the cart badges keep counting the cart.
TEST_F(ProductPageE2ETest, AGuestsLikeIsKeptAndTheCartBadgesKeepTheirCount)
{
    openFirstProduct();
    addToCart(0);
    addToCart(1);
    ASSERT_EQ(productPageBadge(), "2");

    ASSERT_TRUE(hands().click(detail->topView()->likeBtn().get()));
    settle();
    EXPECT_TRUE(visibleAlerts().empty()) << alertMessages().join(' ').toStdString();
    EXPECT_EQ(navigation->topViewController(), detail);
    EXPECT_TRUE(detail->topView()->likeBtn()->isSelected());
    EXPECT_TRUE(detail->likeBtn()->isSelected());
    EXPECT_EQ(productPageBadge(), "2");

    ASSERT_TRUE(clickBack());
    settle();
    EXPECT_FALSE(feed->btn()->countLabel()->isHidden());
    EXPECT_EQ(feed->btn()->countLabel()->text(), "2");
    expectPicture(QStringLiteral("RPHomeViewController-guest-cart"));

    openFirstProduct();
    EXPECT_TRUE(detail->likeBtn()->isSelected()) << "the device likes it when the page is opened again";
}

}  // namespace
