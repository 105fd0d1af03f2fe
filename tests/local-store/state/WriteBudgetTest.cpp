#include "state/WriteBudget.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

constexpr qint64 kTenSeconds = WriteBudget::kBytesPer10Seconds;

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

TEST_F(WriteBudgetTest, NoTenSecondsSpendMoreThanTheirBytes)
{
    budget->spend(kTenSeconds - 100);
    EXPECT_TRUE(budget->fits(100));
    EXPECT_FALSE(budget->fits(101));

    nowMs += 9'600;  // 9.6 s after the spending: the same ten seconds
    EXPECT_FALSE(budget->fits(101));
    nowMs += 401;  // 10.001 s after it
    EXPECT_TRUE(budget->fits(kTenSeconds));
}

TEST_F(WriteBudgetTest, NoHourSpendsMoreThanItsBytes)
{
    const qint64 fullWindows = WriteBudget::kBytesPerHour / kTenSeconds;
    for (qint64 i = 0; i < fullWindows; ++i) {
        ASSERT_TRUE(budget->fits(kTenSeconds)) << i;
        budget->spend(kTenSeconds);
        nowMs += 11'000;
    }
    const qint64 left = WriteBudget::kBytesPerHour - fullWindows * kTenSeconds;
    EXPECT_TRUE(budget->fits(left));
    EXPECT_FALSE(budget->fits(left + 1)) << "the hour is spent, though these ten seconds are not";

    nowMs += 3600'000 - fullWindows * 11'000 - 1;  // 3599.999 s after the first spending
    EXPECT_FALSE(budget->fits(left + 1));
    nowMs += 2;  // 3600.001 s after it
    EXPECT_TRUE(budget->fits(kTenSeconds)) << "its bytes are back";
}

}  // namespace
