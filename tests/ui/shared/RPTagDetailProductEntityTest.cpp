/*
 * Tests how a tag detail product record reads a server item, using one parameterised table of
 * items with the text each field should hold. It checks that numbers become their text and prices
 * get two decimals. A missing key reads as "(null)", a JSON null as "<null>", and a missing or
 * null title as empty text; an item that is not an object behaves like an empty one. Two further
 * tests show that a refill changes only the keys it is given, and that recordsWithArray makes one
 * new record per array element and none for anything else.
 */
#include "ui/shared/records/RPTagDetailProductEntity.h"

#include <gtest/gtest.h>

#include "ui/shared/records/RecordList.h"

#include "support/CaseNames.h"
#include "support/Printers.h"

using platform::Value;

namespace {

// One item and the expected text of each field after filling from it.
struct ProductCase {
    const char *name;
    Value item;
    const char *productId;
    const char *title;
    const char *isPraise;
    const char *praiseCount;
    const char *marketPrice;
    const char *basePrice;
};

const ProductCase productCases[] = {
    {"usual",
     Value::Object{{"productId", 1001},
                   {"imageUrl", "http://s/p.jpg"},
                   {"title", "真丝围巾"},
                   {"isPraise", 0},
                   {"praiseCount", 37},
                   {"marketPrice", 12.5},
                   {"basePrice", 99},
                   {"recommend", "春季新品"}},
     "1001", "真丝围巾", "0", "37", "12.50", "99.00"},
    {"numbers as text",
     Value::Object{{"productId", "1001"},
                   {"isPraise", "1"},
                   {"praiseCount", "0"},
                   {"marketPrice", "12"},
                   {"basePrice", "128.5"}},
     "1001", "", "1", "0", "12.00", "128.50"},
    {"missing keys", Value::Object{}, "(null)", "", "(null)", "(null)", "0.00", "0.00"},
    {"nulls",
     Value::Object{{"productId", nullptr},
                   {"title", nullptr},
                   {"isPraise", nullptr},
                   {"praiseCount", nullptr},
                   {"marketPrice", nullptr},
                   {"basePrice", nullptr}},
     "<null>", "", "<null>", "<null>", "0.00", "0.00"},
    {"not an object", Value("garbage"), "(null)", "", "(null)", "(null)", "0.00", "0.00"},
};

class TagDetailProductFill : public ::testing::TestWithParam<ProductCase> {};

TEST_P(TagDetailProductFill, FollowsTheTextRules)
{
    const ProductCase &c = GetParam();
    RPTagDetailProductEntity product;
    product.initWithDictionary(c.item);
    EXPECT_EQ(product.productId, QString::fromUtf8(c.productId));
    EXPECT_EQ(product.title, QString::fromUtf8(c.title));
    EXPECT_EQ(product.isPraise, QString::fromUtf8(c.isPraise));
    EXPECT_EQ(product.praiseCount, QString::fromUtf8(c.praiseCount));
    EXPECT_EQ(product.marketPrice, QString::fromUtf8(c.marketPrice));
    EXPECT_EQ(product.basePrice, QString::fromUtf8(c.basePrice));
    // Neither field is taken from an item, so both stay empty after any fill.
    EXPECT_TRUE(product.productTopImgCounts.isEmpty());
    EXPECT_TRUE(product.productDescription.isEmpty());
    EXPECT_FALSE(product.haveAnimation);
}

INSTANTIATE_TEST_SUITE_P(Items, TagDetailProductFill, ::testing::ValuesIn(productCases), NameFromField());

TEST(RPTagDetailProductEntity, ARefillLeavesTheFadeFlagAndUnfilledFieldsAlone)
{
    RPTagDetailProductEntity product;
    product.haveAnimation = true;
    product.productDescription = "kept";
    // The fill sets only the keys it gets: title, recommend and imageUrl.
    product.initWithDictionary(Value::Object{{"title", "A"}, {"recommend", "r"}, {"imageUrl", "u"}});
    EXPECT_EQ(product.title, "A");
    EXPECT_EQ(product.recommend, "r");
    EXPECT_EQ(product.imageUrl, "u");
    // A refill never clears the fade flag or fields absent from the item.
    EXPECT_TRUE(product.haveAnimation);
    EXPECT_EQ(product.productDescription, "kept");
}

TEST(RecordList, MakesOneNewRecordPerItemInOrderAndNothingFromANonArray)
{
    const Value items =
        Value::Array{Value::Object{{"productId", 1}}, Value::null(), Value::Object{{"productId", "3"}}};
    const auto products = recordsWithArray<RPTagDetailProductEntity>(items);
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0]->productId, "1");
    // A null element still gives a record, filled like an empty item.
    EXPECT_EQ(products[1]->productId, "(null)");
    EXPECT_EQ(products[2]->productId, "3");
    // Every element gets its own record object.
    EXPECT_NE(products[0], products[2]);

    // Missing, null, text that merely looks like a list, and an object all give no records.
    for (const Value &notAList : {Value(), Value::null(), Value("[]"), Value(Value::Object{{"a", 1}})})
        EXPECT_TRUE(recordsWithArray<RPTagDetailProductEntity>(notAList).empty());
}

}  // namespace
