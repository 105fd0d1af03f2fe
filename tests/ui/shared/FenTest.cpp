#include "ui/shared/Fen.h"

#include <gtest/gtest.h>

#include "platform/foundation/Value.h"

using platform::Value;

namespace {

// Amounts in replies come as texts or numbers, sometimes with a unit or none at all; what is paid or
// sent back must be the amount the shopper saw, to the fen.
TEST(FenTest, AReplyAmountIsReadToTheNearestFen)
{
    const struct {
        const char *name;
        Value sent;
        qint64 fen;
    } cases[] = {
        {"two decimals", Value("19.99"), 1999},     {"a float that is not exact", Value(19.99), 1999},
        {"a sum with noise", Value(0.1 + 0.2), 30}, {"one decimal", Value("88.5"), 8850},
        {"negative", Value("-3.5"), -350},          {"with a unit", Value("12.5元"), 1250},
        {"no number", Value("免运费"), 0},          {"null", Value::null(), 0},
        {"beyond any price", Value(1e13), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fen::ofValue(c.sent), c.fen);
    }
}

TEST(FenTest, ThePlainTextDropsTrailingZerosOnly)
{
    EXPECT_EQ(fen::toPlainYuan(1250), QStringLiteral("12.5"));
    EXPECT_EQ(fen::toPlainYuan(1000), QStringLiteral("10"));
    EXPECT_EQ(fen::toPlainYuan(1999), QStringLiteral("19.99"));
    EXPECT_EQ(fen::toPlainYuan(5), QStringLiteral("0.05"));
    EXPECT_EQ(fen::toPlainYuan(0), QStringLiteral("0"));
}

}  // namespace
