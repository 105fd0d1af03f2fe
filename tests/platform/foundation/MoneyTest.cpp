#include "platform/foundation/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "support/Printers.h"

using platform::Money;

namespace {

std::optional<qint64> fenOf(const std::optional<Money> &money)
{
    return money ? std::optional<qint64>(money->fen()) : std::nullopt;
}

// What the shopper typed or a reply sent as a price must become the amount it says, to the fen, and
// what is not an amount must not become one.
TEST(MoneyTest, YuanTextsBecomeWholeFenExactly)
{
    const struct {
        const char *yuan;
        std::optional<qint64> fen;
    } cases[] = {
        {"12.5", 1250},
        {"0.01", 1},
        {"19.9", 1990},
        {"19.99", 1999},
        {"99.99", 9999},
        {"88.50", 8850},
        {"100", 10000},
        {"0", 0},
        {"0.005", 1},
        {"0.0049", 0},
        {"0.995", 100},
        {" 7.1 ", 710},
        {"\t5\r\n", 500},
        {"128.", 12800},
        {"999999999999.99", 99999999999999},
        {"1234567890123", {}},
        {"29223372036854775800", {}},  // more digits than a qint64 holds
        {"", {}},
        {" ", {}},
        {".5", {}},
        {"-1.00", {}},
        {"-0.50", {}},
        {"+1", {}},
        {"1e3", {}},
        {"12,50", {}},
        {"1.2.3", {}},
        {"12 5", {}},
        {"¥12", {}},
        {"12元", {}},
        {"１２", {}},
        {"NaN", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.yuan);
        EXPECT_EQ(fenOf(Money::ofYuanText(QString::fromUtf8(c.yuan))), c.fen);
    }
}

// The text puts the sign before the whole amount: fifty fen owed is "-0.50", never "0.-50".
TEST(MoneyTest, TextsHaveTwoDecimalsAndTheSignInFront)
{
    const struct {
        qint64 fen;
        const char *yuan;
        const char *plain;
    } cases[] = {
        {1250, "12.50", "12.5"},
        {1, "0.01", "0.01"},
        {5, "0.05", "0.05"},
        {1999, "19.99", "19.99"},
        {1000, "10.00", "10"},
        {0, "0.00", "0"},
        {-50, "-0.50", "-0.5"},
        {-5, "-0.05", "-0.05"},
        {-150, "-1.50", "-1.5"},
        {-1250, "-12.50", "-12.5"},
        {-1000, "-10.00", "-10"},
        {std::numeric_limits<qint64>::min(), "-92233720368547758.08", "-92233720368547758.08"},
        {std::numeric_limits<qint64>::max(), "92233720368547758.07", "92233720368547758.07"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fen);
        EXPECT_EQ(Money::ofFen(c.fen).yuan(), QString::fromUtf8(c.yuan));
        EXPECT_EQ(Money::ofFen(c.fen).plainYuan(), QString::fromUtf8(c.plain));
        // What one side writes, the other reads back as the same amount.
        if (c.fen >= 0 && c.fen < 100'000'000'000'000) {
            EXPECT_EQ(fenOf(Money::ofYuanText(Money::ofFen(c.fen).yuan())), c.fen);
            EXPECT_EQ(fenOf(Money::ofYuanText(Money::ofFen(c.fen).plainYuan())), c.fen);
        }
    }
}

// Amounts that arrive as JSON numbers are floats that seldom hold the amount exactly.
TEST(MoneyTest, YuanNumbersBecomeTheNearestFen)
{
    const struct {
        const char *name;
        double yuan;
        std::optional<qint64> fen;
    } cases[] = {
        {"two decimals", 19.99, 1999},      {"a sum with noise", 0.1 + 0.2, 30},
        {"a whole amount", 59, 5900},       {"negative", -3.5, -350},
        {"less than half a fen", 0.004, 0}, {"the most yuan an amount has", 999999999999.99, 99999999999999},
        {"beyond any amount", 1e12, {}},    {"far below any amount", -1e13, {}},
        {"not a number", std::nan(""), {}}, {"infinite", std::numeric_limits<double>::infinity(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fenOf(Money::ofYuanNumber(c.yuan)), c.fen);
    }
}

// The after-sale screens keep an amount as a float and show it with "%.2f".
TEST(MoneyTest, AFloatOfTheAmountShowsTheSameTwoDecimals)
{
    for (const qint64 fen : {qint64(1), qint64(1999), qint64(8850), qint64(123456), qint64(9999999)}) {
        SCOPED_TRACE(fen);
        EXPECT_EQ(QString::asprintf("%.2f", double(float(Money::ofFen(fen).yuanNumber()))),
                  Money::ofFen(fen).yuan());
    }
}

}  // namespace
