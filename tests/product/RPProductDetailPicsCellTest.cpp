/*
 * Checks single product-detail cells outside a table: each test builds a cell, feeds it records
 * made from dictionaries and compares texts, frames and visibility. The carousel test sets a 320 x
 * 568 device; the others run on the 375-wide screen.
 */
#include "product/RPProductDetailPicsCell.h"

#include <gtest/gtest.h>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"

#include "product/ProductFixture.h"
#include "product/RPProdeuctMarkdownTableViewCell.h"
#include "product/RPProductDetailImageTableViewCell.h"
#include "product/RPProductDetailPriceCell.h"
#include "product/RPProductDetailSiftParamTableViewCell.h"
#include "product/RPShopIntroduceTableViewCell.h"
#include "product/RPShopJugeTopTableViewCell.h"

#include "support/PictureBytes.h"

namespace {

class DetailRowsTest : public ProductFixture {
protected:
    // Returns the record by value, so a test can change a copy (as the price test does with
    // isFlash) and pass it again.
    static RPProductDetailEntity product(Value::Object fields)
    {
        RPProductDetailEntity record;
        record.initWithDictionary(fields);
        return record;
    }
    // Default records; only their count matters for paging.
    static std::vector<std::shared_ptr<RPProductDetailPicEntity>> pictures(int count)
    {
        std::vector<std::shared_ptr<RPProductDetailPicEntity>> list;
        for (int i = 0; i < count; ++i) list.push_back(std::make_shared<RPProductDetailPicEntity>());
        return list;
    }
};

TEST_F(DetailRowsTest, TheCarouselPagesItsPicturesAndShowsTheBadgeForFreePostage)
{
    useDevice(320, 568);
    const auto shared = std::make_shared<RPProductDetailPicsCell>();
    RPProductDetailPicsCell &row = *shared;
    // Before any pictures the cell is a square as wide as the screen.
    EXPECT_EQ(row.frame().size(), QSizeF(320, 320));
    row.initWithPics(pictures(3));
    // Three pictures of 320 give 960 of width and 0 of height, so the carousel scrolls only
    // sideways.
    EXPECT_EQ(row.srollView()->contentSize(), QSizeF(960, 0));
    EXPECT_EQ(row.pageControl()->numberOfPages(), 3);
    // The page dots are centred 20 above the bottom of the 320-high cell.
    EXPECT_EQ(row.pageControl()->center(), QPointF(160, 300));
    row.initWithPics(pictures(2));
    // Fewer pictures than before lower the page count but leave the three picture views from the
    // first call.
    EXPECT_EQ(row.srollView()->subviews().size(), 3u) << "the first pictures stay";
    EXPECT_EQ(row.pageControl()->numberOfPages(), 2);

    row.initWithPics(pictures(3));
    row.srollView()->setContentOffset(QPointF(480, 0));
    EXPECT_EQ(row.pageControl()->currentPage(), 2) << "1.5 pages round up";
    row.srollView()->setContentOffset(QPointF(-40, 0));
    EXPECT_EQ(row.srollView()->contentOffset(), QPointF(0, 0)) << "no pulling past the first picture";
    EXPECT_EQ(row.pageControl()->currentPage(), 0);

    // The free-postage badge shows only for a postPrice of "0"; "10" and an empty price hide it.
    for (const auto &[postage, shown] : {std::pair{"0", true}, {"10", false}, {"", false}}) {
        row.initWithModel(product({{"postPrice", postage}}));
        EXPECT_EQ(row.postalImageView()->isHidden(), !shown) << postage;
    }
    // The badge is 80 x 30, 10 from the cell's right and bottom edges: 230 + 80 = 310, 280 + 30 =
    // 310.
    EXPECT_EQ(row.postalImageView()->frame(), QRectF(230, 280, 80, 30));
}

TEST_F(DetailRowsTest, ThePriceRowShowsTheFlashPriceAndStockDuringASale)
{
    RPProductDetailPriceCell row;
    const ProductPriceLabels &labels = row.labels();
    RPProductDetailEntity record = product({{"title", "素野 T恤"},
                                            {"marketPrice", 59},
                                            {"basePrice", 118},
                                            {"flashPrice", 29.9},
                                            {"buyMax", 12},
                                            {"unit", "件"}});
    row.initWithEntity(record);
    // Prices are shown with two decimals.
    EXPECT_EQ(labels.priceLbl->text(), "¥59.00");
    EXPECT_EQ(labels.basePriceLbl->text(), "¥118.00");
    EXPECT_TRUE(labels.tockNumLbl->isHidden());
    EXPECT_EQ(labels.titleLbl->frame().left(), 10);
    // 25-point price and 14-point former price as wide as their texts, struck through in the middle.
    EXPECT_EQ(labels.priceLbl->frame(), QRectF(10, 36, 6 * 25, 30));
    // The former price starts 10 after the 150-wide price (10 + 150 + 10 = 170) and is 7 * 14 = 98
    // wide.
    EXPECT_EQ(labels.basePriceLbl->frame(), QRectF(10 + 150 + 10, 39, 7 * 14, 30));
    // The strike line covers the former price's 98 width at y 54, the middle of its 39 to 69
    // frame.
    EXPECT_EQ(labels.deleteView->frame(), QRectF(170, 54, 98, 1));

    record.isFlash = true;
    record.title = "【闪购】素野 T恤";
    row.initWithEntity(record);
    // During a sale the price row shows flashPrice and a stock text built from buyMax and unit.
    EXPECT_EQ(labels.priceLbl->text(), "¥29.90");
    EXPECT_FALSE(labels.tockNumLbl->isHidden());
    EXPECT_EQ(labels.tockNumLbl->text(), "抢购剩余12件");
    EXPECT_EQ(labels.titleLbl->frame().left(), 0);
    const double stockWidth = (375 - 20) / 2.0 - 10;
    // The stock label is (375 - 20) / 2 - 10 = 167.5 wide and ends 10 from the right edge.
    EXPECT_EQ(labels.tockNumLbl->frame(), QRectF(375 - stockWidth - 10, 43, stockWidth, 20));
}

TEST_F(DetailRowsTest, TheOfferTagIsAsWideAsItsTitleAndTheTextFollowsIt)
{
    RPProdeuctMarkdownTableViewCell row;
    const ProductOfferLabels &offer = row.offer();
    EXPECT_EQ(offer.reduceView->frame(), QRectF(10, 0, 355, 34));
    EXPECT_EQ(offer.reduceTag->text(), "满减");
    RPProductPlusModel model;
    model.plusTitle = "满减";
    model.plusDesc = "满100减20";
    row.initwithModel(model);
    // 28 is the tag title's text width; the tag adds 5 and the text starts 17 after it, taking the
    // rest of the 355: 355 - 28 - 27 = 300.
    EXPECT_EQ(offer.reduceTag->frame(), QRectF(7, 7, 28 + 5, 20));
    EXPECT_EQ(offer.reduceLabel->frame(), QRectF(28 + 17, 7, 355 - 28 - 27, 20));
    EXPECT_EQ(offer.reduceLabel->text(), "满100减20");
}

TEST_F(DetailRowsTest, TheIntroductionBoxFitsTheRecommendationAndItsBandLiesBelow)
{
    RPShopIntroduceTableViewCell row;
    row.initWithEntity(product({{"recommend", QString(25, QChar(0x597d))}}));  // two lines at 15 points: 45
    // The box is the 45 text height plus 25: 20 above and 5 below the text view.
    EXPECT_EQ(row.baseView()->frame(), QRectF(10, 20, 355, 70));
    EXPECT_EQ(row.introduceTV()->frame(), QRectF(5, 20, 345, 45));
    EXPECT_EQ(row.introduceTV()->text(), QString(25, QChar(0x597d)));
    // The 10-high band lies below the box at y 100 and is hidden by default.
    EXPECT_EQ(row.lineView()->frame(), QRectF(0, 100, 375, 10));
    EXPECT_TRUE(row.lineView()->isHidden());
    EXPECT_EQ(row.badge()->frame(), QRectF(10, 0, 150, 40));
}

TEST_F(DetailRowsTest, TheReviewHeadingHidesItsButtonUntilItsOwnerShowsIt)
{
    RPShopJugeTopTableViewCell row;
    EXPECT_EQ(row.jugeLabel()->text(), "评论");
    EXPECT_TRUE(row.moreBtn()->isHidden());
    // The button runs 10 past the right edge: 235 + 150 = 385.
    EXPECT_EQ(row.moreBtn()->frame(), QRectF(375 - 140, 10, 150, 30));
}

TEST_F(DetailRowsTest, ADetailPictureShowsThePlaceholderInItsRoomUntilItArrives)
{
    // The picture answers 100 ms late, so the placeholder is seen before it arrives.
    store.route("/detail.png", TestReply::raw(200, "image/png", pictureBytes(Qt::red)).delayed(100));
    RPProductDetailImageTableViewCell row;
    EXPECT_EQ(row.productIamgeView()->frame(), QRectF(0, 0, 375, 667 - 150));
    struct Case {
        const char *name;
        QString path;
        bool arrives;
    };
    for (const Case &c : {Case{"arrives", "/detail.png", true}, Case{"missing", "/none.png", false}}) {
        SCOPED_TRACE(c.name);
        RPProductDetailImageEntity picture;
        picture.initWithDictionary(
            Value::Object{{"imageUrl", store.url(c.path)}, {"imageWidth", 750}, {"imageHeight", 1000}},
            platform::screen::width());
        row.initCellWithEntity(picture);
        // A 750 x 1000 picture at the 375 width is 500 high, so the 120 placeholder is centred on
        // (187.5, 250).
        EXPECT_EQ(row.defaultImageView()->frame(), QRectF(187.5 - 60, 250 - 60, 120, 120));
        EXPECT_FALSE(row.defaultImageView()->isHidden());
        ASSERT_TRUE(pumpUntil([&] { return row.productIamgeView()->frame().left() == 10; }));
        // Once the load ends, whether or not a picture came, the image view is inset 10 on each
        // side and sized to the picture's height.
        EXPECT_EQ(row.productIamgeView()->frame(), QRectF(10, 0, 355, 500));
        EXPECT_EQ(row.defaultImageView()->isHidden(), c.arrives);
        // Back to the first frame, so the next case's wait needs a fresh relayout and cannot pass
        // at once.
        row.productIamgeView()->setFrame(QRectF(0, 0, 375, 517));
    }
}

TEST_F(DetailRowsTest, AParameterRowShowsNameAndValueOverALine)
{
    RPProductDetailSiftParamTableViewCell row;
    RPProductDetailParamEntity weight;
    weight.initWithDictionary(Value::Object{{"paramName", "重量"}, {"paramValue", 500}, {"paramUil", "g"}});
    row.initWithEntity(weight);
    EXPECT_EQ(row.paramName()->text(), "重量");
    // The value and the unit are joined with no space.
    EXPECT_EQ(row.paramValue()->text(), "500g");
    // The cell's last subview is a 0.5-high line at y 36.5 from x 8 to the right edge.
    EXPECT_EQ(row.contentView()->subviews().back()->frame(), QRectF(8, 36.5, 367, 0.5));
}

}  // namespace
