/*
 * Tests that RPRecomThEntity::initWithDictionary turns a theme reply into text fields and builds
 * one RPTagDetailProductEntity for each productList element, in reply order. The first test gives
 * numbers and strings alike and expects text back. The second runs four unusable productList
 * values over an entity that already holds a product, and expects the list to end up empty.
 */
#include "home/records/RPRecomThEntity.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

using platform::Value;

namespace {

TEST(RPRecomThEntity, FillsTextsAndOneNewProductPerItemInOrder)
{
    RPRecomThEntity theme;
    theme.initWithDictionary(
        Value::Object{{"imageUrl", "http://s/t.jpg"},
                      {"title", "居家好物"},
                      {"recommend", "把春天带回家"},
                      {"themeId", 12},
                      {"plusPrice", 9.9},
                      {"plusAddPrice", "99"},
                      {"productList", Value::Array{Value::Object{{"productId", 5}, {"marketPrice", 12.5}},
                                                   Value::Object{{"productId", "6"}}}}});
    EXPECT_EQ(theme.imageUrl, "http://s/t.jpg");
    EXPECT_EQ(theme.title, "居家好物");
    EXPECT_EQ(theme.recommend, "把春天带回家");
    EXPECT_EQ(theme.themeId, "12");
    EXPECT_EQ(theme.plusPrice, "9.9");
    EXPECT_EQ(theme.plusAddPrice, "99");
    ASSERT_EQ(theme.products.size(), 2u);
    EXPECT_EQ(theme.products[0]->productId, "5");
    // The theme's 9.9 comes back as "9.9", but the product's marketPrice 12.5 comes back with two
    // decimals as "12.50", so the two entities format numbers differently.
    EXPECT_EQ(theme.products[0]->marketPrice, "12.50");
    EXPECT_EQ(theme.products[1]->productId, "6");
}

TEST(RPRecomThEntity, ProductsAreAnEmptyListWithoutAUsableProductList)
{
    // A missing value, null, an empty array and a plain string each count as having no usable
    // list.
    for (const Value &productList : {Value(), Value::null(), Value(Value::Array{}), Value("x")}) {
        RPRecomThEntity theme;
        // Seeding a stale product shows that initWithDictionary replaces the list rather than
        // appending to it.
        theme.products.push_back(std::make_shared<RPTagDetailProductEntity>());
        Value item = Value::Object{{"themeId", nullptr}};
        item.insert("productList", productList);
        theme.initWithDictionary(item);
        EXPECT_TRUE(theme.products.empty()) << item.toJson().constData();
        // A null themeId reads "<null>" while the absent plusPrice reads "(null)"; both spellings
        // are pinned here.
        EXPECT_EQ(theme.themeId, "<null>");
        EXPECT_EQ(theme.plusPrice, "(null)");
    }
}

}  // namespace
