/*
 * Tests the product detail records built from reply values. It covers picture row heights at a
 * given screen width, the add-on offer's text fields and its hasOffer rule, joining a parameter's
 * value with its unit, the picture deletion flag, and the summed height of reviews. The
 * review-height test swaps in a fixed text measurer and clears it again at the end, so its heights
 * do not depend on fonts.
 */
#include "product/records/RPProductPlusModel.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/text/FixedTextMeasurer.h"
#include "platform/text/TextMeasurer.h"

#include "product/records/RPProductDetailImageEntity.h"
#include "product/records/RPProductDetailParamEntity.h"
#include "product/records/RPProductDetailPicEntity.h"
#include "product/records/RPProductDetailSiftEntity.h"

#include "support/Printers.h"

using platform::Value;

namespace {

TEST(ProductDetailRecords, DetailPicturesGetTheirRowHeightAtTheScreenWidth)
{
    struct Case {
        const char *name;
        Value item;
        double cellHeight;
    };
    // A valid size scales the height to the 375 width, so 750 × 1000 gives 375 × 1000 / 750 = 500,
    // and 300 × 600 given as text gives 750. A zero, missing, null or out-of-float-range side
    // falls back to a row as high as the width, 375.
    const Case cases[] = {
        {"750 x 1000", Value::Object{{"imageWidth", 750}, {"imageHeight", 1000}}, 500},
        {"numbers as text", Value::Object{{"imageWidth", "300"}, {"imageHeight", "600"}}, 750},
        {"width 0", Value::Object{{"imageWidth", 0}, {"imageHeight", 600}}, 375},
        {"width missing", Value::Object{{"imageHeight", 600}}, 375},
        {"height 0", Value::Object{{"imageWidth", 750}, {"imageHeight", 0}}, 375},
        {"nulls", Value::Object{{"imageWidth", nullptr}, {"imageHeight", nullptr}}, 375},
        {"height beyond a float", Value::Object{{"imageWidth", 750}, {"imageHeight", 1e39}}, 375},
        {"width beyond a float", Value::Object{{"imageWidth", "1e39"}, {"imageHeight", 600}}, 375},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = RPProductDetailImageEntity::initRPProductDetailImageEntityWithDic(c.item, 375);
        EXPECT_DOUBLE_EQ(picture->cellHeight, c.cellHeight);
    }
}

TEST(ProductDetailRecords, TheAddOnOfferReadsNullsAsATextThatMeansNoOffer)
{
    const auto offer = RPProductPlusModel::initModelWithDic(Value::Object{
        {"plusType", nullptr}, {"plusTitle", "满减"}, {"plusDesc", "满100减20"}, {"plusAllPrice", 100}});
    // A null type is stored as a fixed text rather than left empty, and that text counts as no
    // offer.
    EXPECT_EQ(offer->plusType, "返回是NULL");
    EXPECT_FALSE(offer->hasOffer());
    EXPECT_EQ(offer->plusTitle, "满减");
    EXPECT_EQ(offer->plusAllPrice, "100");
    // The absent price reads as "(null)".
    EXPECT_EQ(offer->plusPrice, "(null)");

    struct Case {
        Value plusType;
        bool offer;
    };
    // Any nonzero number counts as an offer, as a number or as text, and -1 included. Zero, empty
    // text, an absent value and non-numeric text do not.
    for (const Case &c : {Case{1, true}, Case{"2", true}, Case{"-1", true}, Case{0, false}, Case{"", false},
                          Case{Value(), false}, Case{"满减", false}}) {
        SCOPED_TRACE(c.plusType.toJson().toStdString());
        EXPECT_EQ(RPProductPlusModel::initModelWithDic(Value::Object{{"plusType", c.plusType}})->hasOffer(),
                  c.offer);
    }
}

TEST(ProductDetailRecords, ParametersJoinValueAndUnitAndPicturesKeepTheirDeletionFlag)
{
    RPProductDetailParamEntity weight;
    weight.initWithDictionary(Value::Object{{"paramName", "重量"}, {"paramValue", 500}, {"paramUil", "g"}});
    EXPECT_EQ(weight.paramName, "重量");
    // The number becomes text and is joined to its unit with no space.
    EXPECT_EQ(weight.paramValue, "500g");

    RPProductDetailPicEntity picture;
    picture.initWithDictionary(Value::Object{{"imageUrl", "http://s/1.jpg"}, {"isDeleted", 0}});
    EXPECT_EQ(picture.imageUrl, "http://s/1.jpg");
    // The deletion flag is kept as the text "0".
    EXPECT_EQ(picture.isDeleted, "0");
}

TEST(ProductDetailRecords, TheReviewsHeightSumsEachTextHeightPlus69)
{
    platform::TextMeasurer::setShared(std::make_shared<platform::FixedTextMeasurer>());
    RPProductDetailSiftEntity sift;
    // An empty review list sums to 0.
    EXPECT_DOUBLE_EQ(sift.getCommentHeight(375), 0);
    for (int characters : {1, 21}) {
        auto review = std::make_shared<RPProductDetailCommentEntity>();
        // One review is a single repeated CJK character, and the other is 21 of them.
        review->content = QString(characters, QChar(0x597d));
        sift.commentsArr.push_back(review);
    }
    // Under the fixed measurer, one character measures 30 and 21 characters measure 45, and each
    // review adds 69 to its text height.
    EXPECT_DOUBLE_EQ(sift.getCommentHeight(375), (30 + 69) + (45 + 69));
    // Clears the shared measurer so later tests do not inherit the fixed one.
    platform::TextMeasurer::setShared(nullptr);
}

}  // namespace
