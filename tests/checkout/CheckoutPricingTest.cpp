/*
 * Checks how CheckoutPricing turns a store's pricing reply into exact fen totals and priced lines
 * for the purchase lines it answers. Each test builds the reply as a platform::Value tree and
 * mixes JSON numbers and strings for the same kind of amount. It then reads totals(), lines() and
 * countsDiffer() back. The cases cover rounding to whole fen, amounts past a float's exact range,
 * replies with fewer or more entries than lines, and explicit nulls.
 */
#include "checkout/CheckoutPricing.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/Printers.h"

using platform::Value;

namespace {

// Builds count lines with product ids "1" to count, each one piece at 100 fen with postage "0", so
// a line the reply leaves unpriced still shows "1.00".
std::vector<PurchaseLine> lines(int count)
{
    std::vector<PurchaseLine> all;
    for (int i = 0; i < count; ++i) {
        PurchaseLine line;
        line.productId = QString::number(i + 1);
        line.count = 1;
        line.price = platform::Money::ofFen(100);
        line.postPrice = "0";
        all.push_back(line);
    }
    return all;
}

// Builds a reply entry for one line with plusType 1; callers pass numbers or strings for the two
// amounts so both forms are exercised.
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
    // totel sums the entries' amounts: 19.9 is 1990 fen and "0.1" is 10, giving 2000.
    EXPECT_EQ(pricing.totals().totel.fen(), 2000) << "19.9 is 1990 fen, never 1989";
    EXPECT_EQ(pricing.totals().post.fen(), 1020);
    // pay comes from orderAllprice, where 30.2 is 3020 fen, not from summing the lines.
    EXPECT_EQ(pricing.totals().pay.fen(), 3020);
    EXPECT_EQ(pricing.totals().plus.fen(), 1);
    // post is "10" plus 0.2, which is 1020 fen, and goods() is expected as totel 2000 less that
    // 1020.
    EXPECT_EQ(pricing.totals().goods().fen(), 980);
    EXPECT_EQ(pricing.lines().at(0).amountText(), "19.9");
    ASSERT_TRUE(pricing.lines().at(0).priced);
    // The entry's numeric plusType 1 comes back as the text "1".
    EXPECT_EQ(pricing.lines().at(0).priced->plusType, "1");
    EXPECT_FALSE(pricing.countsDiffer());
}

TEST(CheckoutPricingTest, AmountsPastASinglePrecisionFloatsFenStayExact)
{
    const Value reply =
        Value::Object{{"result", Value::Array{entry(167772.17, "0"), entry("167772.18", 0.01)}},
                      {"orderAllprice", "335544.36"},
                      {"orderPlusPrice", 167772.17}};
    const CheckoutPricing pricing(lines(2), reply);
    // 16777217 is 2^24 + 1, the first whole number a single-precision float cannot hold, so a pass
    // through float would lose a fen; 16777217 + 16777218 = 33554435.
    EXPECT_EQ(pricing.totals().totel.fen(), 33554435);
    EXPECT_EQ(pricing.totals().post.fen(), 1);
    EXPECT_EQ(pricing.totals().pay.fen(), 33554436);
    EXPECT_EQ(pricing.totals().plus.fen(), 16777217);
    EXPECT_EQ(pricing.lines().at(0).amountText(), "167772.17")
        << "the store's amount goes back as it wrote it";
    EXPECT_EQ(pricing.lines().at(1).amountText(), "167772.18");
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
        EXPECT_EQ(pricing.lines().at(0).amountText(), "5");
        EXPECT_EQ(pricing.lines().at(1).amountText(), row.lastLinePrice);
    }
}

// One value of the reply that is an explicit JSON null: an amount counts as 0 and goes back to the store
// as the empty text, a text goes back empty, and a null offer type is no offer.
TEST(CheckoutPricingTest, ANullInTheReplyCountsAsNothing)
{
    const struct {
        const char *name;
        bool inEntry;  // else at the reply's top level
        const char *key;
        std::function<void(const CheckoutPricing &)> check;
    } rows[] = {
        {"a line's amount", true, "allPrice",
         [](const CheckoutPricing &pricing) {
             EXPECT_EQ(pricing.lines().at(0).amountText(), "");
             EXPECT_EQ(pricing.totals().totel.fen(), 500) << "the other line's 5";
         }},
        {"a line's freight", true, "postPrice",
         [](const CheckoutPricing &pricing) {
             EXPECT_EQ(pricing.lines().at(0).postageText(), "");
             EXPECT_EQ(pricing.totals().post.fen(), 100);
         }},
        {"a line's offer text", true, "plusDesc",
         [](const CheckoutPricing &pricing) { EXPECT_EQ(pricing.lines().at(0).priced->plusDesc, ""); }},
        {"the amount to pay", false, "orderAllprice",
         [](const CheckoutPricing &pricing) { EXPECT_EQ(pricing.totals().pay.fen(), 0); }},
        {"the offer's type", false, "plusType",
         [](const CheckoutPricing &pricing) { EXPECT_FALSE(pricing.totals().isPlus()); }},
        {"the offer's text", false, "plusDesc",
         [](const CheckoutPricing &pricing) { EXPECT_EQ(pricing.totals().plusDesc, ""); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The first entry and the top level both start fully filled, so each row nulls exactly one
        // key and its check sees only that null's effect.
        Value first = Value::Object{{"allPrice", "5"}, {"postPrice", "1"}, {"plusDesc", "满减"}};
        Value reply = Value::Object{{"orderAllprice", "10"}, {"plusType", 1}, {"plusDesc", "满百减五"}};
        (row.inEntry ? first : reply).insert(QString::fromUtf8(row.key), Value::null());
        reply.insert("result", Value::Array{first, entry("5", "1")});
        const CheckoutPricing pricing(lines(2), reply);
        // A null in its entry still leaves the first line priced, so the checks may read
        // priced->plusDesc.
        ASSERT_TRUE(pricing.lines().at(0).priced);
        row.check(pricing);
    }
}

}  // namespace
