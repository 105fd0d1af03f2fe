/*
 * Tests how RPHomeLightProductEntity reads a server item. initWithDictionary turns numbers and
 * strings into text, writes prices with two decimals and converts the end time from milliseconds
 * to seconds. It leaves flashCurrentTime untouched. flashProductsWithReply builds one product per
 * list entry and gives each one the reply's clock.
 */
#include "home/records/RPHomeLightProductEntity.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

using platform::Value;

namespace {

TEST(RPHomeLightProductEntity, FillsPricesTextsAndTimesAndKeepsTheCallersClock)
{
    RPHomeLightProductEntity product;
    // The time is set before parsing, and the dictionary has no current time, so the check below
    // shows the value survives initWithDictionary.
    product.flashCurrentTime = 1500000000.0;
    product.initWithDictionary(Value::Object{{"productId", 8},
                                             {"imageUrl", "http://s/f.jpg"},
                                             {"title", "保温杯"},
                                             {"marketPrice", "59"},
                                             {"basePrice", 128.5},
                                             {"flashPrice", 39.9},
                                             {"buyMax", 5},
                                             {"flashBuyMax", "3"},
                                             {"flashEndTime", qint64(1500000010123)},
                                             {"unit", "件"}});
    // Numeric 8 becomes the text "8". Likewise the string "3" and the number 5 become plain text
    // without decimals.
    EXPECT_EQ(product.productId, "8");
    EXPECT_EQ(product.imageUrl, "http://s/f.jpg");
    EXPECT_EQ(product.title, "保温杯");
    // The string "59" becomes "59.00" and the number 128.5 becomes "128.50". The price form is
    // applied whatever the input type.
    EXPECT_EQ(product.marketPrice, "59.00");
    EXPECT_EQ(product.basePrice, "128.50");
    EXPECT_EQ(product.flashPrice, "39.90");
    EXPECT_EQ(product.buyMax, "5");
    EXPECT_EQ(product.flashBuyMax, "3");
    // 1500000010123 ms divided by 1000 gives 1500000010.123 s.
    EXPECT_DOUBLE_EQ(product.flashEndTime, 1500000010.123);
    EXPECT_EQ(product.unit, "件");
    EXPECT_DOUBLE_EQ(product.flashCurrentTime, 1500000000.0);
    // Neither field is in the dictionary, so both keep their defaults.
    EXPECT_TRUE(product.isFlash.isEmpty());
    EXPECT_FALSE(product.haveAnimation);
}

TEST(RPHomeLightProductEntity, MissingAndNullValuesGiveTheTextRulesAnswers)
{
    // Missing and explicit null values are both tried. Id and stock must equal whatever text that
    // Value gives, prices fall back to "0.00", the end time to 0, and the url and unit to empty.
    for (const Value &absent : {Value(), Value::null()}) {
        Value item = Value::Object{{"title", "t"}};
        for (const char *key : {"productId", "marketPrice", "basePrice", "flashPrice", "flashBuyMax",
                                "flashEndTime", "imageUrl", "unit"})
            item.insert(key, absent);
        RPHomeLightProductEntity product;
        product.initWithDictionary(item);
        EXPECT_EQ(product.productId, absent.text());
        EXPECT_EQ(product.flashBuyMax, absent.text());
        EXPECT_EQ(product.marketPrice, "0.00");
        EXPECT_EQ(product.basePrice, "0.00");
        EXPECT_EQ(product.flashPrice, "0.00");
        EXPECT_DOUBLE_EQ(product.flashEndTime, 0.0);
        EXPECT_EQ(product.imageUrl, "");
        EXPECT_EQ(product.unit, "");
    }
}

TEST(RPHomeLightProductEntity, SoldOutReadsTheStoredStockAsAWholeNumber)
{
    const struct {
        Value flashBuyMax;
        bool soldOut;
    } cases[] = {{Value(0), true}, {Value("0"), true}, {Value(-1), true}, {Value("3"), false}};
    for (const auto &c : cases) {
        RPHomeLightProductEntity product;
        product.initWithDictionary(Value::Object{{"flashBuyMax", c.flashBuyMax}});
        // On failure, the stream message prints the stored stock text.
        EXPECT_EQ(Value(product.flashBuyMax).intValue() <= 0, c.soldOut) << product.flashBuyMax.toStdString();
    }
}

TEST(RPHomeLightProductEntity, FlashListGivesEveryItemTheRepliesClockInOrder)
{
    // The reply clock is in milliseconds and is expected to come out as 1500000000 s on every
    // product. The non-object third entry still yields a product, so the list length stays 3.
    const Value reply =
        Value::Object{{"currentTime", 1500000000000.7},
                      {"freshProduct",
                       Value::Array{Value::Object{{"productId", 1}, {"flashEndTime", qint64(1500000010123)}},
                                    Value::Object{{"productId", 2}}, Value("not an item")}}};
    const auto products = RPHomeLightProductEntity::flashProductsWithReply(reply);
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0]->productId, "1");
    EXPECT_EQ(products[1]->productId, "2");
    for (const auto &product : products) EXPECT_DOUBLE_EQ(product->flashCurrentTime, 1500000000.0);
    // Both times are in seconds, so the gap is 1500000010.123 − 1500000000 = 10.123.
    EXPECT_NEAR(products[0]->flashEndTime - products[0]->flashCurrentTime, 10.123, 1e-6);

    // An empty reply, a null reply and a null product list each give an empty result.
    EXPECT_TRUE(RPHomeLightProductEntity::flashProductsWithReply(Value::Object{}).empty());
    EXPECT_TRUE(RPHomeLightProductEntity::flashProductsWithReply(Value::null()).empty());
    EXPECT_TRUE(
        RPHomeLightProductEntity::flashProductsWithReply(Value::Object{{"freshProduct", nullptr}}).empty());
}

}  // namespace
