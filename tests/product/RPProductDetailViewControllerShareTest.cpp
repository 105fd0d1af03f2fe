/*
 * Tests the product screen's share panel. A tap on the top view's share button opens the panel on
 * a backdrop, filled with the product's title, web link, description and the picture bytes the
 * screen downloaded. A button on the panel then posts these through the shared share service.
 * SetUp clears the service's recorded posts and serves a red test picture. The second test
 * replaces that with a delayed blue picture so the panel must fill in after it opens.
 */
#include "platform/services/Settings.h"
#include "platform/services/ShareService.h"
#include "platform/ui/Button.h"

#include "product/DetailFixture.h"
#include "product/RPProductDetailTopView.h"
#include "product/RPProductDetailViewController.h"

#include "support/PictureBytes.h"

namespace {

class ProductShareTest : public DetailFixture {
protected:
    void SetUp() override
    {
        DetailFixture::SetUp();
        platform::ShareService::shared() = {};
        store.route("/picture.png", TestReply::raw(200, "image/png", pictureBytes(Qt::red)));
    }
    // Dereferences the screen's panel without a check, so it may only be used once a panel has
    // been opened.
    RPShareView &panel() const { return *detail->shareView(); }
};

TEST_F(ProductShareTest, ThePanelSharesTheProductsTitleLinkTextAndPicture)
{
    open();
    // Waits for the picture download first, so the panel gets the bytes as it opens.
    ASSERT_TRUE(pumpUntil([this] { return !detail->imageData().isEmpty(); }));
    ASSERT_TRUE(tap(detail->topView()->shareBtn().get()));
    advance(0.3);
    ASSERT_TRUE(detail->shareView());
    // The panel fills the lower half of the 375 × 667 window.
    EXPECT_EQ(panel().frame(), QRectF(0, 667 / 2.0, 375, 667 / 2.0));
    EXPECT_EQ(panel().superview(), detail->backView().get());
    EXPECT_EQ(panel().sharetitle, "素野 纯棉圆领短袖T恤");
    // The link is the configured website host followed by /item/0/ and the product id 1001.
    EXPECT_EQ(panel().shareUrl, platform::Settings::current().hosts.webSite + "/item/0/1001");
    EXPECT_EQ(panel().shareContent, "经典版型不挑身材");
    EXPECT_EQ(panel().shareImageData, pictureBytes(Qt::red));
    EXPECT_TRUE(recordedAnalytics().contains("Product_Share"));

    // Calls the panel's action as if the button tagged 3 were pressed, and the test expects that
    // button to post to "wxsession".
    panel().shareAction(
        *std::dynamic_pointer_cast<platform::Button>(panel().viewWithTag(3)->weak_from_this().lock()));
    EXPECT_EQ(panel().window(), nullptr) << "the panel leaves with its backdrop at once";
    // The post arrives later, not during the call, so the test pumps until one is recorded.
    ASSERT_TRUE(pumpUntil([] { return !platform::ShareService::shared().posts().empty(); }));
    const platform::SharePost &post = platform::ShareService::shared().posts().back();
    EXPECT_EQ(post.targets, QStringList{"wxsession"});
    EXPECT_EQ(post.text, "经典版型不挑身材");
    EXPECT_EQ(post.image, pictureBytes(Qt::red));
    EXPECT_EQ(post.url, platform::Settings::current().hosts.webSite + "/item/0/1001");
}

TEST_F(ProductShareTest, APictureStillOnItsWayJoinsTheOpenPanelAndATapOutsideClosesIt)
{
    // The picture now answers 300 ms late, after the panel is already open.
    store.route("/picture.png", TestReply::raw(200, "image/png", pictureBytes(Qt::blue)).delayed(300));
    open();
    ASSERT_TRUE(tap(detail->topView()->shareBtn().get()));
    EXPECT_TRUE(panel().shareImageData.isEmpty()) << "the panel opens at once";
    // The late bytes are put into the panel that is already showing.
    ASSERT_TRUE(pumpUntil([this] { return !panel().shareImageData.isEmpty(); }));
    EXPECT_EQ(panel().shareImageData, pictureBytes(Qt::blue));

    advance(0.3);
    // A touch at y 100 lies above the panel's top at 333.5, so it lands on the backdrop.
    window().touch(QPointF(187, 100));
    EXPECT_FALSE(detail->backView());
    EXPECT_EQ(panel().window(), nullptr) << "gone at once, not after the slide";

    // Reopens the panel directly, to check that the cancel button also removes the backdrop.
    detail->shareShop();
    advance(0.3);
    panel().cancelAction();
    advance(0.3);
    EXPECT_FALSE(detail->backView()) << "a cancel clears the screen's backdrop";
}

}  // namespace
