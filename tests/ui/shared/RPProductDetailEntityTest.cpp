/*
 * Checks the product-detail records: RPProductDetailEntity filled from a dictionary, the comment
 * and judge height rules, RPProductDetailCommentEntity's review reading, and
 * RPProductDetailSkuEntity's split value lists. Fill tests hand a dictionary to initWithDictionary
 * and compare the fields it sets. A table of product cases covers numbers, text, absent keys,
 * nulls and a non-object. The height tests run under FixedMetrics, which installs a fixed-width
 * measurer and a 375 by 667 screen, so every height can be counted by hand.
 */
#include "ui/shared/records/RPProductDetailEntity.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <memory>

#include "platform/services/Settings.h"
#include "platform/ui/View.h"
#include "platform/text/FixedTextMeasurer.h"
#include "platform/text/TextMeasurer.h"

#include "ui/shared/records/RPProductDetailCommentEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "support/CaseNames.h"
#include "support/Printers.h"

using platform::Value;

namespace {

// The fixed measurer: a character is as wide as the font's size and a line 1.2 × size high.
class FixedMetrics : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::TextMeasurer::setShared(std::make_shared<platform::FixedTextMeasurer>());
        platform::screen::setSize(375, 667);
    }
    // Clearing the shared measurer keeps later tests from inheriting the fixed one.
    void TearDown() override { platform::TextMeasurer::setShared(nullptr); }
};

// --- RPProductDetailEntity ----------------------------------------------------------------------

struct ProductCase {
    const char *name;
    Value item;
    const char *productId;
    const char *marketPrice;
    const char *basePricel;
    const char *buyMax;
    const char *isPraise;
    const char *postPrice;
    qint64 count;
    qint64 plusType;
    double allPrice;
};

// Absent keys and a non-object read as "(null)", nulls read as "<null>", and prices fall back to
// "0.00". allPrice is the shown market price × count + postage: 9.9 × 2 + 0 = 19.8, and 10.00 × 2
// + 10 = 30 once 9.999 shows as "10.00". The last row is 167772.18 + 0.01 = 167772.19. buyMax
// stays 8 in the first row because isFlash is not set.
const ProductCase productCases[] = {
    {"usual",
     Value::Object{{"productId", 1001},
                   {"marketPrice", 9.9},
                   {"basePrice", 19},
                   {"buyMax", 8},
                   {"flashBuyMax", 3},
                   {"isPraise", 0},
                   {"postPrice", 0},
                   {"count", 2},
                   {"plusType", 1}},
     "1001", "9.90", "19.00", "8", "0", "0", 2, 1, 19.8},
    {"numbers as text",
     Value::Object{{"productId", "1001"},
                   {"marketPrice", "9.999"},
                   {"basePrice", "12"},
                   {"buyMax", "0"},
                   {"isPraise", "1"},
                   {"postPrice", "10"},
                   {"count", "2"},
                   {"plusType", "-1"}},
     "1001", "10.00", "12.00", "0", "1", "10", 2, -1, 30.0},
    {"missing keys", Value::Object{}, "(null)", "0.00", "0.00", "(null)", "(null)", "(null)", 0, 0, 0.0},
    {"nulls",
     Value::Object{{"productId", nullptr},
                   {"marketPrice", nullptr},
                   {"basePrice", nullptr},
                   {"buyMax", nullptr},
                   {"isPraise", nullptr},
                   {"postPrice", nullptr},
                   {"count", nullptr},
                   {"plusType", nullptr}},
     "<null>", "0.00", "0.00", "<null>", "<null>", "<null>", 0, 0, 0.0},
    {"not an object", Value("garbage"), "(null)", "0.00", "0.00", "(null)", "(null)", "(null)", 0, 0, 0.0},
    {"past a single-precision float's fen",
     Value::Object{{"productId", 1001}, {"marketPrice", "167772.18"}, {"postPrice", "0.01"}, {"count", 1}},
     "1001", "167772.18", "0.00", "(null)", "(null)", "0.01", 1, 0, 167772.19},
};

class ProductFill : public ::testing::TestWithParam<ProductCase> {};

TEST_P(ProductFill, FollowsTheTextRulesAndTotalsTheLine)
{
    const ProductCase &c = GetParam();
    RPProductDetailEntity product;
    product.initWithDictionary(c.item);
    EXPECT_EQ(product.productId, QString::fromUtf8(c.productId));
    EXPECT_EQ(product.marketPrice, QString::fromUtf8(c.marketPrice));
    EXPECT_EQ(product.basePricel, QString::fromUtf8(c.basePricel));
    EXPECT_EQ(product.buyMax, QString::fromUtf8(c.buyMax));
    EXPECT_EQ(product.isFlashStr, "0");
    EXPECT_EQ(product.isPraise, QString::fromUtf8(c.isPraise));
    EXPECT_EQ(product.postPrice, QString::fromUtf8(c.postPrice));
    EXPECT_EQ(product.count, c.count);
    EXPECT_EQ(product.plusType, c.plusType);
    // Expected totals are given in yuan and compared as Money.
    EXPECT_EQ(product.allPrice, platform::Money::ofYuanNumber(c.allPrice));
}

INSTANTIATE_TEST_SUITE_P(Items, ProductFill, ::testing::ValuesIn(productCases), NameFromField());

TEST(RPProductDetailEntity, TheFlashFlagSetBeforeTheFillChoosesTheFlashLimit)
{
    const Value item = Value::Object{{"buyMax", 8}, {"flashBuyMax", 3}};
    RPProductDetailEntity flash;
    // isFlash must be set before the fill, which reads it to pick flashBuyMax 3 over buyMax 8 and
    // to set isFlashStr to "1".
    flash.isFlash = true;
    flash.initWithDictionary(item);
    EXPECT_EQ(flash.buyMax, "3");
    EXPECT_EQ(flash.isFlashStr, "1");

    RPProductDetailEntity later;
    later.initWithDictionary(item);
    later.isFlash = true;
    EXPECT_EQ(later.buyMax, "8") << "a flag set after the fill does not change the limit";
    EXPECT_EQ(later.isFlashStr, "0");
}

TEST(RPProductDetailEntity, ANullDescriptionGetsThePlaceholderPageAndAnAbsentOneStaysEmpty)
{
    RPProductDetailEntity product;
    product.initWithDictionary(Value::Object{{"descriptionUrl", nullptr}});
    EXPECT_EQ(product.descriptionUrl, RPProductDetailEntity::descriptionPlaceholder());
    EXPECT_TRUE(product.descriptionUrl.startsWith(platform::Settings::current().hosts.webSite));
    // Each fill rewrites descriptionUrl, and an absent key sets it back to empty.
    product.initWithDictionary(Value::Object{});
    EXPECT_EQ(product.descriptionUrl, "");
    product.initWithDictionary(Value::Object{{"descriptionUrl", "http://s/d.html"}});
    EXPECT_EQ(product.descriptionUrl, "http://s/d.html");
}

TEST(RPProductDetailEntity, TheAddOnPriceComesFromItsUnderscoredKeyAndUnfilledFieldsStay)
{
    RPProductDetailEntity product;
    // Fields set before the fill show that keys the fill does not read leave their fields as they
    // were.
    product.buyNum = "3";
    product.index = "7";
    // plusPrice is read from _plusPrice only, so 2.5 yuan gives 250 fen and the plain 5 is
    // ignored. "99" gives 9900 fen, and skuProps fills newskuProps.
    product.initWithDictionary(
        Value::Object{{"plusPrice", 5}, {"_plusPrice", 2.5}, {"plusAllPrice", "99"}, {"skuProps", "12:101"}});
    EXPECT_EQ(product.plusPrice, platform::Money::ofFen(250));
    EXPECT_EQ(product.plusAllPrice, platform::Money::ofFen(9900));
    EXPECT_EQ(product.newskuProps, "12:101");
    EXPECT_EQ(product.buyNum, "3");
    EXPECT_EQ(product.index, "7");
    // Text and numbers both convert to exact fen: "167772.18" gives 16777218 and 167772.17 gives
    // 16777217.
    product.initWithDictionary(Value::Object{{"_plusPrice", "167772.18"}, {"plusAllPrice", 167772.17}});
    EXPECT_EQ(product.plusPrice, platform::Money::ofFen(16777218)) << "to the fen, past a float's";
    EXPECT_EQ(product.plusAllPrice, platform::Money::ofFen(16777217));
}

// --- Height rules ---------------------------------------------------------------------------------

TEST_F(FixedMetrics, TextHeightsStepDownToFifteensAndAddFifteen)
{
    // 15-point text: 20 characters fill a line of the review width (375 − 68), a line is 18 high.
    struct Case {
        int characters;
        double height;
    };
    // Height is 15 per line plus 15, and empty text gives 15. 0 characters → 15; 1 to 20 → one
    // line → 30; 21 → two lines → 45; 41 → three lines → 60. The measured 18 per line is not what
    // counts.
    for (const Case &c : {Case{0, 15}, Case{1, 30}, Case{20, 30}, Case{21, 45}, Case{41, 60}}) {
        SCOPED_TRACE(c.characters);
        RPProductDetailCommentEntity review;
        review.content = QString(c.characters, QChar(0x597d));
        EXPECT_DOUBLE_EQ(review.getCommentHeight(375), c.height);
    }
    // The product's recommendation wraps in 375 − 10: 24 characters a line.
    RPProductDetailEntity product;
    product.recommend = QString(24, QChar(0x597d));
    // 24 × 15 = 360 fits in 365, so one line gives 30; the 25th character wraps to a second line,
    // giving 45.
    EXPECT_DOUBLE_EQ(product.getCommentHeight(375), 30);
    product.recommend += QChar(0x597d);
    EXPECT_DOUBLE_EQ(product.getCommentHeight(375), 45);
    // 13 points in 375 − 20: 27 characters a line of 15.6.
    RPProductDetailCommentEntity judge;
    judge.content = QString(28, QChar(0x597d));
    // 27 × 13 = 351 fits in 355, so 28 characters take two lines: 2 × 15 + 15 = 45.
    EXPECT_DOUBLE_EQ(judge.getJudgeHeight(375), 45);
}

// --- RPProductDetailCommentEntity ---------------------------------------------------------------

TEST(RPProductDetailCommentEntity, NullsBecomeEmptyTextsBeforeAnyFieldIsRead)
{
    RPProductDetailCommentEntity review;
    // A null userName is still present, so it is read before screenName and blanks it. A null
    // createTime reads as 0 and is formatted in the local zone.
    review.initWithDictionary(Value::Object{{"content", nullptr},
                                            {"userName", nullptr},
                                            {"screenName", "小王"},
                                            {"imageUrlArray", nullptr},
                                            {"level", nullptr},
                                            {"userId", nullptr},
                                            {"createTime", nullptr}});
    EXPECT_EQ(review.content, "");
    EXPECT_EQ(review.screenName, "") << "a null userName is present and wins";
    EXPECT_FALSE(review.imageUrlArray.has_value()) << "a null photo list is no list";
    EXPECT_EQ(review.level, 0);
    EXPECT_EQ(review.parentUserId, "");
    EXPECT_EQ(review.createTime, QDateTime::fromMSecsSinceEpoch(0).toString("yyyy-MM-dd"));
}

TEST(RPProductDetailCommentEntity, NamesAndAvatarsFallBackToTheirOtherKeys)
{
    struct Case {
        const char *name;
        Value item;
        const char *screenName;
        const char *profileImageUrl;
    };
    // userName is tried before screenName, and profileImageUrl before profileImageurl. When
    // neither key is there, both read empty.
    const Case cases[] = {
        {"first keys",
         Value::Object{
             {"userName", "甲"}, {"screenName", "乙"}, {"profileImageUrl", "a"}, {"profileImageurl", "b"}},
         "甲", "a"},
        {"second keys", Value::Object{{"screenName", "乙"}, {"profileImageurl", "b"}}, "乙", "b"},
        {"neither", Value::Object{}, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RPProductDetailCommentEntity review;
        review.initWithDictionary(c.item);
        EXPECT_EQ(review.screenName, QString::fromUtf8(c.screenName));
        EXPECT_EQ(review.profileImageUrl, QString::fromUtf8(c.profileImageUrl));
    }
}

TEST(RPProductDetailCommentEntity, ReadsDateLevelPhotosAndAuthor)
{
    // Late on 31 December in the device's time zone still shows that year.
    const QDateTime lateInTheYear(QDate(2015, 12, 31), QTime(23, 30), QTimeZone::systemTimeZone());
    RPProductDetailCommentEntity review;
    review.initWithDictionary(
        Value::Object{{"createTime", lateInTheYear.toMSecsSinceEpoch()},
                      {"content", "很好"},
                      {"level", "4"},
                      {"userId", 77},
                      {"imageUrlArray", Value::Array{"http://s/1.jpg", "http://s/2.jpg"}}});
    // The date is formatted as yyyy-MM-dd in the device's zone, level text "4" becomes 4, and a
    // numeric userId becomes text in parentUserId.
    EXPECT_EQ(review.createTime, "2015-12-31");
    EXPECT_EQ(review.content, "很好");
    EXPECT_EQ(review.level, 4);
    EXPECT_EQ(review.parentUserId, "77");
    ASSERT_TRUE(review.imageUrlArray.has_value());
    EXPECT_EQ(*review.imageUrlArray, (QStringList{"http://s/1.jpg", "http://s/2.jpg"}));

    // Refilling the same object: a createTime given as text is read as a number, and an empty
    // array still sets the optional.
    review.initWithDictionary(
        Value::Object{{"createTime", "1449000000000"}, {"imageUrlArray", Value::Array{}}});
    EXPECT_EQ(review.createTime, QDateTime::fromMSecsSinceEpoch(1449000000000).toString("yyyy-MM-dd"));
    ASSERT_TRUE(review.imageUrlArray.has_value()) << "an empty list is still a list";
    EXPECT_TRUE(review.imageUrlArray->isEmpty());
}

// --- RPProductDetailSkuEntity -------------------------------------------------------------------

TEST(RPProductDetailSkuEntity, SplitsItsValuesAndGuardsAShortOrOddIdList)
{
    RPProductDetailSkuEntity property;
    // The two comma lists are paired by position: "101,x" gives 101 at 0, gives 0 at 1 because "x"
    // is no number, and gives 0 at 2 because the id list is shorter.
    property.initWithDictionary(Value::Object{
        {"proId", 12}, {"proName", "颜色"}, {"proValueList", "红,蓝,白"}, {"proValueIdList", "101,x"}});
    EXPECT_EQ(property.proId, "12");
    EXPECT_EQ(property.proName, "颜色");
    EXPECT_EQ(property.valueNames(), (QStringList{"红", "蓝", "白"}));
    EXPECT_EQ(property.valueIdAt(0), 101);
    EXPECT_EQ(property.valueIdAt(1), 0) << "an id that is no number counts as no choice";
    EXPECT_EQ(property.valueIdAt(2), 0) << "a value without an id counts as no choice";
    EXPECT_FALSE(property.isChosen());

    // A refill without the lists clears the value names, and a text proId is kept as given.
    property.initWithDictionary(Value::Object{{"proId", "15"}});
    EXPECT_TRUE(property.valueNames().isEmpty());
    EXPECT_EQ(property.proId, "15");
}

}  // namespace
