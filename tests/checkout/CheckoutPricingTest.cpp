#include "checkout/CheckoutPricing.h"

#include <gtest/gtest.h>

using platform::Value;

namespace {

Value lines(int count)
{
    Value::Array all;
    for (int i = 0; i < count; ++i)
        all.push_back(
            Value::Object{{"productId", QString::number(i + 1)}, {"allPrice", "1.00"}, {"postPrice", "0"}});
    return all;
}

Value entry(const Value &allPrice, const Value &postPrice)
{
    return Value::Object{{"allPrice", allPrice}, {"postPrice", postPrice}, {"plusType", 1}};
}

TEST(CheckoutPricingTest, TheStoresPricesAreTakenInExactFen)
{
    const Value reply = Value::Object{{"result", Value::Array{entry(19.9, "10"), entry("0.1", 0.2)}},
                                      {"orderAllprice", 30.2},
                                      {"orderPlusPrice", "0.01"},
                                      {"plusType", 0}};
    const CheckoutPricing pricing(lines(2), reply);
    EXPECT_EQ(pricing.totals().totelFen, 2000) << "19.9 is 1990 fen, never 1989";
    EXPECT_EQ(pricing.totals().postFen, 1020);
    EXPECT_EQ(pricing.totals().payFen, 3020);
    EXPECT_EQ(pricing.totals().plusFen, 1);
    EXPECT_EQ(pricing.totals().goodsFen(), 980);
    EXPECT_EQ(pricing.lines().at(0)["allPrice"], Value("19.9"));
    EXPECT_EQ(pricing.lines().at(0)["plusType"], Value("1"));
    EXPECT_FALSE(pricing.countsDiffer());
}

TEST(CheckoutPricingTest, AReplyForFewerOrMoreLinesNeitherLosesNorInventsALine)
{
    const struct {
        const char *name;
        int entries;
        QString lastLinePrice;
    } rows[] = {{"one entry for two lines", 1, "1.00"}, {"three entries for two lines", 3, "5"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Value::Array entries;
        for (int i = 0; i < row.entries; ++i) entries.push_back(entry("5", "0"));
        const CheckoutPricing pricing(lines(2), Value::Object{{"result", entries}, {"orderAllprice", "10"}});
        EXPECT_TRUE(pricing.countsDiffer());
        ASSERT_EQ(pricing.lines().size(), 2);
        EXPECT_EQ(pricing.lines().at(0)["allPrice"], Value("5"));
        EXPECT_EQ(pricing.lines().at(1)["allPrice"], Value(row.lastLinePrice));
    }
}

}  // namespace
