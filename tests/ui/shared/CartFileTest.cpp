/*
 * Tests the on-device cart file, which keeps product lines in the ProductList table and their
 * properties in the ProList table. Each test gets a fresh temporary data folder with the tables
 * made in it. Some tests go through CartFile::save; others write rows straight into the SQLite
 * file through SqliteDatabase, so reading meets data that no save produced. Results are checked in
 * two ways: through CartFile::read, which merges equal lines, and through raw queries, which show
 * the rows as stored. The "dbIndex" user default is shared by every test in the process, so SetUp
 * resets it before each one.
 */
#include "ui/shared/CartFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/foundation/UserDefaults.h"
#include "platform/sql/SqliteDatabase.h"

#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "support/CaseNames.h"

using platform::SqliteDatabase;

namespace {

// Builds one property of a line, as it goes into RPProductDetailEntity::pros and comes back from
// ProList.
std::shared_ptr<RPProductDetailSkuEntity> property(const QString &name, const QString &value)
{
    auto row = std::make_shared<RPProductDetailSkuEntity>();
    row->proName = name;
    row->selectdValueName = value;
    return row;
}

// The on-device cart file in a temporary data folder, its tables made as the launch makes them.
class CartFileTest : public ::testing::Test {
protected:
    // dbIndex starts as "1" here, but the tests show that a save overwrites it with its own line
    // count rather than counting on from it. For example, saving two lines leaves it at "2".
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/Documents"));
        ASSERT_TRUE(CartFile::createTables(dir.path()));
        defaults().set("dbIndex", "1");
    }

    // UserDefaults::standard() is one store for the whole process, so anything set through it
    // outlives the test unless SetUp or the test itself resets it.
    static platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

    // Rows written straight into the file, as an earlier client left them.
    struct Row {
        QString productId;
        QString skuProps;
        QString buycount;
        QString buyMax;
        QString indexStr;
        // With these defaults, a row given only its first five fields is stored with no flash sale
        // and a flash end of "0".
        QString isFlash = "0";
        QString flashEndTime = "0";
    };
    // The product name is made from the row's indexStr, so each row gets a distinct name. A failed
    // ASSERT_EQ here returns only from this helper, and the calling test goes on.
    void write(const std::vector<Row> &rows)
    {
        SqliteDatabase database(CartFile::path(dir.path()));
        for (const Row &row : rows) {
            ASSERT_EQ(
                database.execute("insert into ProductList (productId,productName,skuProps,buycount,buyMax,"
                                 "indexStr,isFlash,flashEndTime) values (?,?,?,?,?,?,?,?)",
                                 {row.productId, "商品" + row.indexStr, row.skuProps, row.buycount,
                                  row.buyMax, row.indexStr, row.isFlash, row.flashEndTime}),
                0);
        }
    }
    // Every property row gets productId "1" and the name "颜色". Only indexStr ties it to a line, so
    // an indexStr that no line has leaves the property unowned.
    void writeProperty(const QString &indexStr, const QString &value)
    {
        SqliteDatabase database(CartFile::path(dir.path()));
        ASSERT_EQ(database.execute("insert into ProList (proName,proValue,productId,indexStr)values(?,?,?,?)",
                                   {"颜色", value, "1", indexStr}),
                  0);
    }

    // Opens a new connection on each call and returns the rows exactly as stored, with no merging,
    // unlike CartFile::read.
    std::vector<SqliteDatabase::Row> rowsOf(const QString &table)
    {
        return SqliteDatabase(CartFile::path(dir.path())).query("SELECT * FROM " + table);
    }

    // Destroyed with the fixture, so each test's cart file is removed when that test ends.
    QTemporaryDir dir;
};

TEST_F(CartFileTest, LinesAndTheirPropertiesComeBackAsTheyWereSaved)
{
    auto shirt = std::make_shared<RPProductDetailEntity>();
    shirt->productId = "1001";
    shirt->title = "纯棉T恤";
    shirt->skuProps = "11:1101;12:1202";
    shirt->imageUrl = "http://127.0.0.1/images/1001.jpg";
    shirt->marketPrice = "59.00";
    shirt->buyNum = "2";
    shirt->buyMax = "10";
    shirt->recommend = "好穿";
    shirt->descriptionUrl = "http://127.0.0.1/d/1001.html";
    shirt->vendorId = "3";
    shirt->isFlashStr = "1";
    shirt->flashPrice = "29.90";
    shirt->flashEndTime = 18446744073709551615ULL;
    shirt->postPrice = "0";
    shirt->pros = {property("颜色", "白"), property("尺码", "M")};
    auto bare = std::make_shared<RPProductDetailEntity>();
    bare->productId = "1002";
    bare->buyNum = "1";
    // A copy of bare, so the third line shares bare's unset fields and differs only in its id and
    // its single property.
    auto third = std::make_shared<RPProductDetailEntity>(*bare);
    third->productId = "1003";
    third->pros = {property("规格", "大")};

    defaults().remove("dbIndex");  // numbered from "0" all the same
    ASSERT_TRUE(CartFile::save(dir.path(), {shirt, bare, third}));
    // Three lines were saved, so dbIndex becomes "3", and the lines were numbered 0, 1 and 2 by
    // indexStr.
    EXPECT_EQ(defaults().string("dbIndex"), "3");
    const auto lines = rowsOf("ProductList");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].value("indexStr"), "2");
    EXPECT_EQ(lines[0].value("flashEndTime"), "18446744073709551615") << "plain unsigned decimal";
    // 2 properties on shirt, 0 on bare and 1 on third make 3 rows.
    EXPECT_EQ(rowsOf("ProList").size(), 3u) << "no property row for a line without properties";

    const CartFile::Lines read = CartFile::read(dir.path());
    ASSERT_EQ(read.size(), 3u);
    const RPProductDetailEntity &back = *read[0];
    EXPECT_EQ(back.productId, "1001");
    EXPECT_EQ(back.title, "纯棉T恤");
    EXPECT_EQ(back.skuProps, "11:1101;12:1202");
    EXPECT_EQ(back.imageUrl, shirt->imageUrl);
    EXPECT_EQ(back.marketPrice, "59.00");
    EXPECT_EQ(back.buyNum, "2");
    EXPECT_EQ(back.buyMax, "10");
    EXPECT_EQ(back.recommend, "好穿");
    EXPECT_EQ(back.descriptionUrl, shirt->descriptionUrl);
    EXPECT_EQ(back.vendorId, "3");
    EXPECT_EQ(back.isFlashStr, "1");
    EXPECT_EQ(back.flashPrice, "29.90");
    EXPECT_EQ(back.postPrice, "0");
    // index comes back from the stored indexStr, and the first line saved got "0".
    EXPECT_EQ(back.index, "0");
    ASSERT_EQ(back.pros.size(), 2u);
    EXPECT_EQ(back.pros[1]->proName, "尺码");
    EXPECT_EQ(back.pros[1]->selectdValueName, "M");
    EXPECT_TRUE(read[1]->title.isNull()) << "a field without a value comes back without one";
    EXPECT_TRUE(read[1]->pros.empty());
    ASSERT_EQ(read[2]->pros.size(), 1u);
    EXPECT_EQ(read[2]->pros[0]->selectdValueName, "大");
}

// Each case is named by NameFromField after its name field. A "-" in a line's key stands for a
// null productId or skuProps.
struct MergeCase {
    std::string name;
    std::vector<std::pair<const char *, const char *>> lines;  // (productId:skuProps, buycount)
    // Only the first row gets this buyMax; later rows get "99". A nullptr becomes a null QString,
    // so that row is stored with no limit at all.
    const char *firstBuyMax;
    std::vector<const char *> counts;  // of the lines read
};

class CartFileMergeTest : public CartFileTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(CartFileMergeTest, EqualLinesReadAsOneWithinTheFirstLinesLimit)
{
    const MergeCase &c = GetParam();
    std::vector<Row> rows;
    for (const auto &[goods, count] : c.lines) {
        const QString key = QString::fromUtf8(goods);
        // "1:a" splits into productId "1" and skuProps "a"; section(':', 1) keeps everything after
        // the first colon.
        const QString productId = key.section(':', 0, 0);
        const QString skuProps = key.section(':', 1);
        // Rows get indexStr "0", "1" and so on in the order of the case's lines.
        rows.push_back({productId == "-" ? QString() : productId, skuProps == "-" ? QString() : skuProps,
                        count, rows.empty() ? c.firstBuyMax : "99", QString::number(rows.size())});
    }
    write(rows);
    QStringList counts;
    for (const auto &line : CartFile::read(dir.path())) counts.append(line->buyNum);
    QStringList expected;
    for (const char *count : c.counts) expected.append(count);
    EXPECT_EQ(counts, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CartFileMergeTest,
    ::testing::Values(
        MergeCase{"sum_below_the_limit", {{"1:a", "3"}, {"1:a", "4"}}, "10", {"7"}},
        MergeCase{"sum_above_the_limit_takes_it", {{"1:a", "3"}, {"1:a", "4"}}, "5", {"5"}},
        MergeCase{"sum_equal_to_the_limit_takes_its_text", {{"1:a", "3"}, {"1:a", "4"}}, "7", {"7"}},
        MergeCase{"three_lines_add_in_turn", {{"1:a", "3"}, {"1:a", "4"}, {"1:a", "2"}}, "8", {"8"}},
        MergeCase{"another_sku_stays_apart", {{"1:a", "3"}, {"1:b", "4"}}, "10", {"3", "4"}},
        MergeCase{"another_product_stays_apart", {{"1:a", "3"}, {"2:a", "4"}}, "10", {"3", "4"}},
        MergeCase{"a_line_without_sku_merges_with_none", {{"1:-", "3"}, {"1:-", "4"}}, "10", {"3", "4"}},
        MergeCase{"a_line_without_product_merges_with_none", {{"-:a", "3"}, {"-:a", "4"}}, "10", {"3", "4"}},
        MergeCase{"counts_that_are_no_numbers_count_0", {{"1:a", "x"}, {"1:a", "2"}}, "10", {"2"}},
        MergeCase{"a_limit_of_0_caps_nothing", {{"1:a", "3"}, {"1:a", "4"}}, "0", {"7"}},
        MergeCase{"no_limit_caps_nothing", {{"1:a", "3"}, {"1:a", "4"}}, nullptr, {"7"}}),
    NameFromField());

TEST_F(CartFileTest, AMergedLineKeepsOnlyItsOwnPropertiesAndFlashEndsNeedTheFlashMark)
{
    // The first two rows are equal lines at indexStr 0 and 1, with flash ends 1700000000 and
    // 1800000000. The third row marks its flash sale as "true" instead of "1".
    write({{"1", "a", "1", "9", "0", "1", "1700000000"},
           {"1", "a", "1", "9", "1", "1", "1800000000"},
           {"2", "b", "1", "9", "2", "true", "1700000000"}});
    // Only the property at indexStr 0 survives the merge: the one at 1 belonged to the merged-away
    // line, and the one at 7 matches no line.
    writeProperty("0", "白");
    writeProperty("1", "黑");
    writeProperty("7", "无主");
    const CartFile::Lines lines = CartFile::read(dir.path());
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0]->pros.size(), 1u);
    EXPECT_EQ(lines[0]->pros[0]->selectdValueName, "白");
    EXPECT_EQ(lines[0]->flashEndTime, 1700000000u) << "the first line keeps its own fields";
    EXPECT_EQ(lines[1]->flashEndTime, 0u) << "a mark other than \"1\" is no flash sale";
}

TEST_F(CartFileTest, DroppedTablesReadAsEmptyAndASaveMakesThemAgain)
{
    // One line is written first, so dropping the tables below really removes stored data.
    write({{"1", "a", "1", "9", "0"}});
    {
        SqliteDatabase database(CartFile::path(dir.path()));
        ASSERT_EQ(database.execute("drop table ProductList"), 0);
        ASSERT_EQ(database.execute("drop table ProList"), 0);
    }
    // With its tables gone, read returns an empty cart instead of failing.
    EXPECT_TRUE(CartFile::read(dir.path()).empty());

    // Saving an empty cart makes the tables again and sets dbIndex to "0".
    ASSERT_TRUE(CartFile::save(dir.path(), {}));
    EXPECT_EQ(defaults().string("dbIndex"), "0");
    int result = -1;
    // A result of 0 means the query on ProList ran, which proves the table exists again.
    EXPECT_TRUE(SqliteDatabase(CartFile::path(dir.path())).query("SELECT * FROM ProList", &result).empty());
    EXPECT_EQ(result, 0) << "the tables exist again, empty";
}

TEST_F(CartFileTest, ClearingAfterAnOrderEmptiesBothTablesAndKeepsThem)
{
    write({{"1", "a", "1", "9", "0"}, {"2", "b", "2", "9", "1"}});
    writeProperty("0", "白");
    // clear removes the rows of both tables but leaves the tables themselves, as the query on
    // ProList shows.
    ASSERT_TRUE(CartFile::clear(dir.path()));
    EXPECT_TRUE(CartFile::read(dir.path()).empty());
    int result = -1;
    EXPECT_TRUE(SqliteDatabase(CartFile::path(dir.path())).query("SELECT * FROM ProList", &result).empty());
    EXPECT_EQ(result, 0) << "the tables stay for the next line put in the cart";
    EXPECT_TRUE(rowsOf("ProductList").empty());
}

TEST_F(CartFileTest, AFailedSaveLeavesThePreviousCartWhole)
{
    auto line = std::make_shared<RPProductDetailEntity>();
    line->productId = "1";
    line->skuProps = "a";
    line->buyNum = "2";
    line->buyMax = "10";
    line->pros = {property("颜色", "白")};
    // Two equal lines, each with one property, leave two ProductList rows and dbIndex "2".
    ASSERT_TRUE(CartFile::save(dir.path(), {line, line}));
    // The property rows of the second line of the next save are refused, after its first line is in.
    ASSERT_EQ(SqliteDatabase(CartFile::path(dir.path()))
                  .execute("CREATE TRIGGER refuse BEFORE INSERT ON ProList WHEN new.proValue = '坏' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              0);
    // The next save writes line and its property, then other's row, and then the trigger refuses
    // other's property "坏". The save must therefore undo rows it has already written.
    auto other = std::make_shared<RPProductDetailEntity>(*line);
    other->productId = "2";
    other->pros = {property("颜色", "坏")};

    EXPECT_FALSE(CartFile::save(dir.path(), {line, other}));
    // Both rows of the earlier save remain, and none of the failed save's rows do.
    EXPECT_EQ(rowsOf("ProductList").size(), 2u);
    const CartFile::Lines kept = CartFile::read(dir.path());
    ASSERT_EQ(kept.size(), 1u) << "the two equal lines of the earlier save";
    // The two kept lines merge on read, 2+2 = 4 within the buyMax of 10, and the merged line keeps
    // only its own single property.
    EXPECT_EQ(kept[0]->buyNum, "4");
    EXPECT_EQ(kept[0]->pros.size(), 1u);
    // The failed save did not advance dbIndex either.
    EXPECT_EQ(defaults().string("dbIndex"), "2");
}

}  // namespace
