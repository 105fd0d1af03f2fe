/*
 * Checks that a transaction whose callable returns false is rolled back with every write made
 * inside it, and that a bound parameter stores SQL-looking text as a plain value.
 */
#include "state/StateDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(StateDatabaseTest, ATransactionWithAFailedStatementLeavesNothingBehind)
{
    QString error;
    const auto database = StateDatabase::open(QString(), false, &error);
    ASSERT_TRUE(database) << error.toStdString();
    ASSERT_TRUE(database->execute(QStringLiteral("CREATE TABLE t (v TEXT NOT NULL)")));

    bool rolledBack = false;
    database->inTransaction<bool>(
        [&] {
            database->execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {QStringLiteral("kept?")});
            // Binding a null QVariant to the NOT NULL column fails, so the callable returns false
            // and the first insert must be undone too.
            return database->execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {QVariant()});
        },
        &rolledBack);
    EXPECT_TRUE(rolledBack);
    EXPECT_EQ(database->value(QStringLiteral("SELECT COUNT(*) FROM t")).toLongLong(), 0);

    database->inTransaction<bool>(
        [&] {
            return database->execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"),
                                     {QStringLiteral("'); DROP TABLE t; --")});
        },
        &rolledBack);
    // rolledBack still holds true from the first call, so this expects inTransaction to set it
    // back to false when the callable succeeds.
    EXPECT_FALSE(rolledBack);
    EXPECT_EQ(database->value(QStringLiteral("SELECT v FROM t")).toString(), "'); DROP TABLE t; --");
}

}  // namespace
