#include "state/WriteBudget.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

using Room = WriteBudget::Room;

constexpr WriteBudget::Kind kCarts = WriteBudget::Kind::DeviceCarts;
constexpr WriteBudget::Bounds kWhole = WriteBudget::bounds(kCarts);
constexpr qint64 kShare10 = kWhole.per10Seconds / WriteBudget::kShares;
constexpr qint64 kShareHour = kWhole.perHour / WriteBudget::kShares;

QStringList payer(int n) { return {QStringLiteral("address 127.0.0.%1").arg(n)}; }

class WriteBudgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        database = StateDatabase::open(QString(), false, &error);
        ASSERT_TRUE(database) << error.toStdString();
        clock.setSource([this] { return nowMs; });
        budget.emplace(*database, clock);
        budget->createTables();
    }

    // Late in a second, so that the next windows begin in the middle of another.
    qint64 nowMs = 1'700'000'000'999;
    std::unique_ptr<StateDatabase> database;
    StoreClock clock;
    std::optional<WriteBudget> budget;
};

// Within ten seconds: a payer's share and the kind's whole each take their last byte, and not one more.
TEST_F(WriteBudgetTest, AShareAndTheWholeTakeTheirLastByteAndNotOneMore)
{
    budget->spend(kCarts, payer(1), kShare10 - 100);
    EXPECT_EQ(budget->room(kCarts, payer(1), 100), Room::Fits);
    EXPECT_EQ(budget->room(kCarts, payer(1), 101), Room::OverShare);
    EXPECT_EQ(budget->room(kCarts, payer(2), 101), Room::Fits) << "another payer's share is its own";

    for (int n = 2; n <= WriteBudget::kShares; ++n) budget->spend(kCarts, payer(n), kShare10);
    EXPECT_EQ(budget->room(kCarts, payer(9), 100), Room::Fits);
    EXPECT_EQ(budget->room(kCarts, payer(9), 101), Room::OverWhole);
    EXPECT_EQ(budget->room(kCarts, payer(1) + payer(9), 101), Room::OverShare)
        << "every payer of a write pays from its share";
}

// What a payer spent counts from the second it was spent to the window's last second, not one after.
TEST_F(WriteBudgetTest, EachWindowCountsItsFirstAndLastSecond)
{
    struct Window {
        const char *name;
        qint64 seconds;
        qint64 share;
    };
    for (const Window &window : {Window{"ten seconds", 10, kShare10}, Window{"an hour", 3600, kShareHour}}) {
        SCOPED_TRACE(window.name);
        SetUp();
        const qint64 first = nowMs;
        // The share, in pieces ten seconds' share allows.
        for (qint64 spent = 0; spent < window.share; spent += kShare10) {
            if (spent > 0) nowMs += 11'000;
            ASSERT_EQ(budget->room(kCarts, payer(1), kShare10), Room::Fits) << spent;
            budget->spend(kCarts, payer(1), kShare10);
        }
        EXPECT_EQ(budget->room(kCarts, payer(1), 1), Room::OverShare);
        nowMs = first + window.seconds * 1000;  // the window's last second
        EXPECT_EQ(budget->room(kCarts, payer(1), 1), Room::OverShare);
        nowMs += 1000;
        EXPECT_EQ(budget->room(kCarts, payer(1), kShare10), Room::Fits) << "its bytes are back";
    }
}

TEST_F(WriteBudgetTest, AKindSpentWholeLeavesTheOthersTheirs)
{
    for (int n = 1; n <= WriteBudget::kShares; ++n) budget->spend(kCarts, payer(n), kShare10);
    ASSERT_EQ(budget->room(kCarts, payer(9), 1), Room::OverWhole);
    for (const WriteBudget::Kind other : {WriteBudget::Kind::SmsCodes, WriteBudget::Kind::Praise,
                                          WriteBudget::Kind::OutsideLogins, WriteBudget::Kind::Feedback}) {
        EXPECT_EQ(
            budget->room(other, payer(9), WriteBudget::bounds(other).per10Seconds / WriteBudget::kShares),
            Room::Fits)
            << int(other);
    }
}

// Spending noted while the clock ran ahead (a clock since set back, an advanced store clock before a
// restart) is dated after now: it counts for no window.
TEST_F(WriteBudgetTest, SpendingDatedAfterNowCountsForNoWindow)
{
    const qint64 now = nowMs;
    nowMs += 2 * 3600'000;
    for (int n = 1; n <= WriteBudget::kShares; ++n) budget->spend(kCarts, payer(n), kShare10);
    nowMs = now;
    EXPECT_EQ(budget->room(kCarts, payer(1), kShare10), Room::Fits);
    budget->spend(kCarts, payer(1), kShare10);
    EXPECT_EQ(budget->room(kCarts, payer(1), 1), Room::OverShare) << "what is spent now counts";
    nowMs = now + 2 * 3600'000;
    EXPECT_EQ(budget->room(kCarts, payer(2), kShare10), Room::Fits) << "set back, the clock forgot it";
}

}  // namespace
