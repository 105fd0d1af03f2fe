#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/media/PhotoPicker.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"

#include "ui/base/RPTabBarV.h"

#include "ui/shared/RPProductScoreView.h"

#include "account/RPMyInfoTableView.h"
#include "account/RPMyInfoTableViewButtonCell.h"
#include "account/RPMyInfoViewController.h"
#include "checkout/RPOrderSureViewController.h"
#include "checkout/RPPaySuccessViewController.h"
#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPEditMyIndentView.h"
#include "orders/RPJudgeShopTextView.h"
#include "orders/RPJudgeShopView.h"
#include "orders/RPJudgeShopViewController.h"
#include "orders/RPMyIndentDetailsViewController.h"
#include "orders/RPWaitConsigneeViewController.h"
#include "orders/RPWaitForGoodsTableViewCell.h"
#include "orders/RPWaitJudgeCell.h"
#include "orders/RPWaitJudgeViewController.h"
#include "orders/RPWaitPayViewController.h"
#include "product/RPProductCommentImageCell.h"
#include "product/RPProductDetailCommentViewController.h"
#include "product/RPProductDetailIntroduceView.h"
#include "product/RPShopJugeTopTableViewCell.h"

#include "ShopperE2EFixture.h"

using platform::IndexPath;

namespace {

// An order's whole life in the launched client against the local store: bought from the product page
// by a guest who logs in on the way, its payment first given up and then made from the order found in
// the personal centre, shipped by the store, received and reviewed from the personal centre's order
// row, and the review first on the product's page.
class OrderWalkE2ETest : public ShopperE2EFixture {
protected:
    void SetUp() override
    {
        ShopperE2EFixture::SetUp();
        // The photo library holds one photo, 4:3 as a phone takes it.
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(kPhotoColour);
        ASSERT_TRUE(photo.save(QDir(library.path()).filePath(QStringLiteral("shoes.jpg"))));
        platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::PhotoLibrary, library.path());
    }

    // Whether two colours differ by no more than JPEG coding changes a plain colour.
    static bool near(const QColor &a, const QColor &b)
    {
        return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
               std::abs(a.blue() - b.blue()) <= 12;
    }

    static inline const QColor kPhotoColour{200, 60, 40};
    QTemporaryDir library;
};

TEST_F(OrderWalkE2ETest, FromPurchaseToTheReviewOnTheProductPage)
{
    openFirstProduct();
    const QString productId = detail->productEntity()->productId;
    const int reviewsBefore = detail->commentCount();
    // 立即购买 asks a guest to log in first.
    ASSERT_TRUE(hands().click(detail->bottomView()->buyBtn().get()));
    settle();
    logInAsTheDemoShopper();
    ASSERT_EQ(top(), detail);
    chooseSku(*detail->bottomView()->buyBtn(), 0);
    const auto confirmation =
        std::dynamic_pointer_cast<RPOrderSureViewController>(navigation->topViewController());
    ASSERT_TRUE(confirmation);
    settle();
    waitForPictures({detail->productEntity()->imageUrl});
    expectPicture(QStringLiteral("RPOrderSureViewController"));
    ASSERT_TRUE(hands().click(confirmation->buyBtn.get()));
    answerPaymentSheet(QStringLiteral("取消"));
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("支付失败")});
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("确认")));
    const QString orderId = confirmation->orderId();
    ASSERT_TRUE(settled<RPMyIndentDetailsViewController>()) << "a payment given up lands on its order";
    EXPECT_EQ(storedOrder(orderId)["payType"].toString(), "") << "the order stays unpaid";

    // The personal centre's awaiting payment shows it; its detail pays it.
    auto centre = personalCentre();
    ASSERT_TRUE(centre);
    openOrderShortcut(*centre, 1);
    const auto unpaidList = settled<RPWaitPayViewController>();
    ASSERT_TRUE(unpaidList);
    ASSERT_FALSE(unpaidList->orders().empty());
    EXPECT_EQ(unpaidList->orders()[0].orderId, orderId);
    EXPECT_EQ(unpaidList->orders()[0].typeName, QStringLiteral("待支付"));
    ASSERT_TRUE(hands().click(unpaidList->table()->cellForRow(IndexPath{0, 0}).get()));
    const auto unpaid = settled<RPMyIndentDetailsViewController>();
    ASSERT_TRUE(unpaid && unpaid->editView);
    ASSERT_TRUE(hands().click(unpaid->editView->payBtn.get()));
    answerPaymentSheet(QStringLiteral("支付"));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPPaySuccessViewController>(top())) << "paid";
    EXPECT_EQ(storedOrder(orderId)["payType"].toString(), QStringLiteral("alipay"));

    // The store ships it; the shopper confirms receipt.
    StoreClient client(*localStore);
    ASSERT_EQ(client.post("/_store/order/ship", {{"orderId", orderId}})["status"].toInt(), 0);
    centre = personalCentre();
    ASSERT_TRUE(centre);
    openOrderShortcut(*centre, 2);
    const auto waiting = settled<RPWaitConsigneeViewController>();
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->listArray.size(), 1u);
    const auto parcel =
        std::dynamic_pointer_cast<RPWaitForGoodsTableViewCell>(waiting->table()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(parcel);
    ASSERT_TRUE(hands().click(parcel->btn.get()));
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("确认")));
    settle();
    EXPECT_TRUE(waiting->listArray.empty());

    // Reviewed with five stars, dragged across, and a typed text.
    centre = personalCentre();
    ASSERT_TRUE(centre);
    openOrderShortcut(*centre, 3);
    const auto toReview = settled<RPWaitJudgeViewController>();
    ASSERT_TRUE(toReview);
    ASSERT_EQ(toReview->sections().size(), 1u);
    const auto item =
        std::dynamic_pointer_cast<RPWaitJudgeCell>(toReview->table()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(item);
    ASSERT_TRUE(hands().click(item->pushBtn.get()));
    settle();
    auto *const review = dynamic_cast<RPJudgeShopViewController *>(toReview->presentedViewController());
    ASSERT_TRUE(review);
    ASSERT_TRUE(hands().drag(review->headerView->scoreView.get(), QPointF(200, 0)));
    EXPECT_EQ(review->rating, 5);
    ASSERT_TRUE(hands().click(review->textBox->textView.get()));
    ASSERT_TRUE(hands().type(QStringLiteral("穿着很舒服，推荐")));
    // With a photo from the library: its name typed into the file dialog.
    ASSERT_TRUE(hands().click(review->addButton.get()));
    advance(platform::ActionSheet::kSlideDuration);
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("选择照片")));
    advance(0.4);
    ASSERT_TRUE(hands().type(QStringLiteral("shoes.jpg")));
    ASSERT_TRUE(hands().press(Qt::Key_Return));
    ASSERT_TRUE(pumpUntil([&] { return review->assets.size() == 1; }));
    expectPicture(QStringLiteral("OrderWalk-RPJudgeShopViewController"));
    ASSERT_TRUE(hands().click(buttonTitled(*review->customNav, QStringLiteral("提交"))));
    settle();
    settle();
    EXPECT_FALSE(toReview->presentedViewController()) << "closed once the store took it";
    EXPECT_TRUE(toReview->sections().empty());

    // The reviewed item opens its product, whose page shows the review first.
    ASSERT_TRUE(hands().click(toReview->rightBtn.get()));
    const auto reviewed = settled<RPAlreadyJudgeViewController>();
    ASSERT_TRUE(reviewed);
    ASSERT_EQ(reviewed->sections().size(), 1u);
    const auto reviewedItem =
        std::dynamic_pointer_cast<RPWaitJudgeCell>(reviewed->table()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(reviewedItem);
    ASSERT_TRUE(hands().click(reviewedItem->titleTV.get()));
    const auto product = settled<RPProductDetailViewController>();
    ASSERT_TRUE(product);
    EXPECT_EQ(product->productEntity()->productId, productId);
    EXPECT_EQ(product->commentCount(), reviewsBefore + 1);
    ASSERT_FALSE(product->judgeArr().empty());
    EXPECT_EQ(product->judgeArr().front()->content, QStringLiteral("穿着很舒服，推荐"));

    // All its reviews show the review's photo under it: the photo's own pixels in the thumbnail.
    platform::TableView &table = *product->introduceView()->introduceTableView();
    const auto heading = [&table] {
        return std::dynamic_pointer_cast<RPShopJugeTopTableViewCell>(
            table.cellForRow(IndexPath{RPProductDetailIntroduceView::Reviews, 0}));
    };
    ASSERT_TRUE(hands().wheelUntilShown(&table, heading));
    ASSERT_TRUE(hands().click(heading()->moreBtn().get()));
    const auto reviews = settled<RPProductDetailCommentViewController>();
    ASSERT_TRUE(reviews);
    ASSERT_FALSE(reviews->commentArr().empty());
    EXPECT_EQ(reviews->commentArr().front()->content, QStringLiteral("穿着很舒服，推荐"));
    waitForPictures({});
    expectPicture(QStringLiteral("OrderWalk-RPProductDetailCommentViewController"));
    const auto photos =
        std::dynamic_pointer_cast<RPProductCommentImageCell>(reviews->commentTableView()->cellForRow({0, 1}));
    ASSERT_TRUE(photos);
    const platform::View *thumbnail =
        photos->contentView()->viewWithTag(RPProductCommentImageCell::kFirstTag);
    ASSERT_TRUE(thumbnail);
    QImage shown;
    window().render(shown);
    const QPoint middle = thumbnail->convertToWindow(thumbnail->bounds().center()).toPoint();
    EXPECT_TRUE(near(shown.pixelColor(middle), kPhotoColour))
        << shown.pixelColor(middle).name().toStdString();
}

}  // namespace
