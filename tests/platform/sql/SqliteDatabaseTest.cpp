/*
 * Tests SqliteDatabase, a wrapper over the sqlite3 library whose calls return SQLite result codes.
 * Each test works on a file in a fresh temporary folder. makeNames() creates the names table
 * through a connection that is closed before the test opens its own, so every test starts from a
 * real file that can be shared between connections. Statements take their values as a QStringList
 * bound to ? parameters. query() returns rows keyed by column name and can report its code through
 * an optional out parameter, while errorMessage() holds SQLite's reason for the last refusal.
 */
#include "platform/sql/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

using platform::SqliteDatabase;

class SqliteDatabaseTest : public ::testing::Test {
protected:
    // A temporary folder that could not be made stops the test before path() is used.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path() const { return dir.filePath(QStringLiteral("shop.sqlite")); }

    // A file with one table of names, made by a connection that is closed again.
    void makeNames()
    {
        // The connection ends with this helper, so it is closed before the test opens its own; the
        // UNIQUE constraint is what the constraint case relies on later.
        SqliteDatabase database(path());
        ASSERT_EQ(database.execute(QStringLiteral("CREATE TABLE names (name TEXT UNIQUE)")), SQLITE_OK);
    }

    QStringList namesIn(SqliteDatabase &database)
    {
        QStringList names;
        // ORDER BY rowid returns names in insertion order, which is the order the expected lists
        // use.
        for (const SqliteDatabase::Row &row :
             database.query(QStringLiteral("SELECT name FROM names ORDER BY rowid")))
            names << row.value(QStringLiteral("name"));
        return names;
    }

    QTemporaryDir dir;
};

TEST_F(SqliteDatabaseTest, OpeningMakesTheFileAndAnUnopenableOneAnswersEveryCallWithItsCode)
{
    {
        // The inner scope closes this connection before the file's existence is checked.
        SqliteDatabase database(path());
        EXPECT_EQ(database.openResult(), SQLITE_OK);
        EXPECT_EQ(database.execute(QStringLiteral("CREATE TABLE t (x)")), SQLITE_OK);
    }
    EXPECT_TRUE(QFile::exists(path()));

    // The parent folders do not exist and are not created, so opening fails with SQLITE_CANTOPEN,
    // and every later call returns that same code instead of running.
    SqliteDatabase nowhere(dir.filePath(QStringLiteral("no/such/folder/shop.sqlite")));
    EXPECT_EQ(nowhere.openResult(), SQLITE_CANTOPEN);
    EXPECT_EQ(nowhere.execute(QStringLiteral("CREATE TABLE t (x)")), SQLITE_CANTOPEN);
    // result starts at SQLITE_OK, so the check below proves that query() wrote the failure code
    // into it.
    int result = SQLITE_OK;
    EXPECT_TRUE(nowhere.query(QStringLiteral("SELECT 1"), &result).empty());
    EXPECT_EQ(result, SQLITE_CANTOPEN);
}

TEST_F(SqliteDatabaseTest, ACommittedTransactionIsKeptAndARolledBackOneLeavesNothing)
{
    makeNames();
    SqliteDatabase writer(path());
    ASSERT_EQ(writer.beginImmediate(), SQLITE_OK);
    ASSERT_EQ(writer.execute(QStringLiteral("INSERT INTO names VALUES (?)"), {QStringLiteral("kept")}),
              SQLITE_OK);
    ASSERT_EQ(writer.commit(), SQLITE_OK);

    ASSERT_EQ(writer.beginImmediate(), SQLITE_OK);
    ASSERT_EQ(writer.execute(QStringLiteral("INSERT INTO names VALUES (?)"), {QStringLiteral("dropped")}),
              SQLITE_OK);
    ASSERT_EQ(writer.rollback(), SQLITE_OK);

    // A separate connection reads the file, so it sees only what was committed.
    SqliteDatabase reader(path());
    EXPECT_EQ(namesIn(reader), QStringList{QStringLiteral("kept")});
}

TEST_F(SqliteDatabaseTest, AWriteTransactionHoldsTheWriteLockFromItsStart)
{
    makeNames();
    SqliteDatabase first(path());
    SqliteDatabase second(path());
    ASSERT_EQ(first.beginImmediate(), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, so the second connection is refused with
    // SQLITE_BUSY even though the first has not written yet.
    EXPECT_EQ(second.beginImmediate(), SQLITE_BUSY) << "before the first has written anything";
    ASSERT_EQ(first.commit(), SQLITE_OK);
    // Once the first connection commits, the lock is free and the second gets it.
    EXPECT_EQ(second.beginImmediate(), SQLITE_OK);
    EXPECT_EQ(second.rollback(), SQLITE_OK);
}

TEST_F(SqliteDatabaseTest, AStatementSQLiteRefusesIsReportedWithItsCodeAndReason)
{
    makeNames();
    SqliteDatabase database(path());
    // This row makes the later insert of the same name break the UNIQUE constraint.
    ASSERT_EQ(database.execute(QStringLiteral("INSERT INTO names VALUES (?)"), {QStringLiteral("once")}),
              SQLITE_OK);
    struct Case {
        const char *name;
        QString sql;
        QStringList parameters;
        int result;
        QString reason;  // a part of errorMessage()
    };
    const Case cases[] = {
        {"a table that does not exist",
         QStringLiteral("INSERT INTO missing VALUES (1)"),
         {},
         SQLITE_ERROR,
         QStringLiteral("no such table: missing")},
        {"not SQL", QStringLiteral("SELEKT 1"), {}, SQLITE_ERROR, QStringLiteral("syntax error")},
        {"a broken constraint",
         QStringLiteral("INSERT INTO names VALUES (?)"),
         {QStringLiteral("once")},
         SQLITE_CONSTRAINT,
         QStringLiteral("UNIQUE")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(database.execute(c.sql, c.parameters), c.result);
        // errorMessage() is read right after each execute, since it reflects the last refused
        // call.
        EXPECT_TRUE(database.errorMessage().contains(c.reason)) << database.errorMessage().toStdString();
    }

    int result = SQLITE_OK;
    // A failing query gives no rows, the same as a query with nothing to return, so only the out
    // parameter tells the two apart.
    EXPECT_TRUE(database.query(QStringLiteral("SELECT * FROM missing"), &result).empty());
    EXPECT_EQ(result, SQLITE_ERROR);
    EXPECT_EQ(namesIn(database), QStringList{QStringLiteral("once")})
        << "the refused statements changed nothing";
}

TEST_F(SqliteDatabaseTest, ValuesAreBoundAsTheyStandAndANullTextIsNull)
{
    makeNames();
    SqliteDatabase database(path());
    // The value holds a quote and SQL text; bound through ?, it is stored literally and the table
    // survives to be read back.
    const QString quoted = QStringLiteral("李'); DROP TABLE names; --");
    ASSERT_EQ(database.execute(QStringLiteral("INSERT INTO names VALUES (?)"), {quoted}), SQLITE_OK);
    // A null QString is bound as SQL NULL, while an empty but non-null one is stored as empty
    // text; the two are told apart below by isNull().
    ASSERT_EQ(database.execute(QStringLiteral("INSERT INTO names VALUES (?)"), {QString()}), SQLITE_OK);
    ASSERT_EQ(database.execute(QStringLiteral("INSERT INTO names VALUES (?)"), {QLatin1String("")}),
              SQLITE_OK);

    const QStringList names = namesIn(database);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], quoted);
    EXPECT_TRUE(names[1].isNull());
    EXPECT_FALSE(names[2].isNull());
    EXPECT_TRUE(names[2].isEmpty());
    // Exactly one row matches IS NULL, so the empty string was not turned into NULL.
    EXPECT_EQ(database.query(QStringLiteral("SELECT name FROM names WHERE name IS NULL")).size(), 1u);
}

TEST_F(SqliteDatabaseTest, TheQuickCheckPassesAnIntactFileAndNotOneThatIsNoDatabase)
{
    makeNames();
    QString finding;
    {
        SqliteDatabase intact(path());
        EXPECT_EQ(intact.quickCheck(&finding), SQLITE_OK);
    }

    const QString other = dir.filePath(QStringLiteral("notes.sqlite"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 8192 bytes of 'x' have no SQLite header, so the file cannot be read as a database and the
    // check fails with a reason in finding.
    file.write(QByteArray(8192, 'x'));
    file.close();
    SqliteDatabase notADatabase(other);
    EXPECT_NE(notADatabase.quickCheck(&finding), SQLITE_OK);
    EXPECT_FALSE(finding.isEmpty());
}

}  // namespace
