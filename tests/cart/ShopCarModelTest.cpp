/*
 * Tests how ShopCarModel reads a cart answer and what it hands on. Each test builds an answer with
 * the fixture helpers, wrapping lines made by `line` in `cartReply` and `envelope`, then feeds it
 * to `takeAnswer`. It then checks the Filled, Refused or Empty result, the split of `shopCarArr`
 * into `generalArr`, `plusArr` and `loseArr`, the `allPay` flag, the totals in `shopCarEntity` and
 * the marks in `delArray` and `allSelect`. Lines also go out through `purchaseLine` into
 * `CartCalls::lineRecord` for cart requests, and through `orderLines` into
 * `PurchaseCalls::orderLines` for checkout. Tests that need a token or user id call `logIn` first.
 */
#include "cart/records/ShopCarModel.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>

#include "ui/shared/PurchaseCalls.h"

#include "cart/CartCalls.h"
#include "cart/CartFixture.h"

#include "support/Printers.h"

using namespace cartfixture;
using Request = CartCalls::Request;

namespace {

// Uses Line's own equality, so a bucket passes only if it holds an entry equal to the one taken
// from `shopCarArr`.
bool holds(const ShopCarModel::Lines &lines, const ShopCarModel::Line &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ShopCarModelTest : public ::testing::Test {
protected:
    // Logs out before every test, so the stored token and user id are absent unless a test calls
    // `logIn` itself.
    void SetUp() override { logOut(); }

    ShopCarModel model;
};

// Status is checked first: any non-zero status (1, 2 or -5) lands in `loseArr` whatever its add-on
// type. Only status-0 lines are then split by add-on type: positive types (1, 3) go to `plusArr`,
// and 0 or negative types go to `generalArr`.
TEST_F(ShopCarModelTest, LinesSplitByStatusFirstThenByAddOnType)
{
    struct Row {
        const char *name;
        qint64 status;
        qint64 plusType;
        char section;  // g(eneral), p(lus), l(ose)
    };
    const Row rows[] = {
        {"on sale", 0, 0, 'g'},     {"negative add-on type", 0, -1, 'g'},
        {"add-on", 0, 1, 'p'},      {"add-on type 3", 0, 3, 'p'},
        {"sold out", 1, 0, 'l'},    {"off-shelf add-on", 2, 1, 'l'},
        {"odd status", -5, 0, 'l'},
    };
    Value::Array lines;
    for (const Row &row : rows) lines.push_back(line({"1001", row.status, row.plusType}));
    // ASSERT rather than EXPECT, because the indexing below is meaningless if the answer was not
    // taken as Filled.
    ASSERT_EQ(model.takeAnswer(envelope(cartReply(lines))), ShopCarModel::Answer::Filled);

    // `shopCarArr` keeps the answer's order, so row i is entry i.
    ASSERT_EQ(model.shopCarArr.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const ShopCarModel::Line &entry = model.shopCarArr[i];
        // Together with the next two checks, each entry must sit in exactly one of the three
        // buckets.
        EXPECT_EQ(holds(model.generalArr, entry), rows[i].section == 'g');
        EXPECT_EQ(holds(model.plusArr, entry), rows[i].section == 'p');
        EXPECT_EQ(holds(model.loseArr, entry), rows[i].section == 'l');
    }
}

// `allPay` is 1 only when every status-0 line has isEnabled "1". Lines with another status are
// ignored whatever their mark: with invalid lines only, nothing blocks it, giving 1. A marked
// invalid line cannot make up for an unmarked valid one, giving 0.
TEST_F(ShopCarModelTest, AllPayCountsOnlyOrdinaryAndAddOnLines)
{
    struct Row {
        const char *name;
        std::vector<LineSpec> lines;
        qint64 allPay;
    };
    const Row rows[] = {
        {"all valid selected, invalid not", {{"1", 0, 0, "1"}, {"2", 0, 1, "1"}, {"3", 2, 0, "0"}}, 1},
        {"one add-on unselected", {{"1", 0, 0, "1"}, {"2", 0, 1, "0"}}, 0},
        {"invalid lines only", {{"1", 1, 0, "0"}, {"2", 2, 0, "1"}}, 1},
        {"a selected invalid line does not count", {{"1", 0, 0, "0"}, {"2", 2, 0, "1"}}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Value::Array lines;
        for (const LineSpec &spec : row.lines) lines.push_back(line(spec));
        // The same model takes every row's answer, so each answer must recompute `allPay` rather
        // than keep the previous row's value.
        model.takeAnswer(envelope(cartReply(lines)));
        EXPECT_EQ(model.allPay, row.allPay);
    }
}

// After two lines are marked, a refusal reports Refused and keeps both marks. A successful reply
// whose result is an empty array, null or a string reports Empty, drops the marks and clears
// `allSelect`. Neither kind of answer touches the lines already held.
TEST_F(ShopCarModelTest, AnEmptyOrRefusedAnswerKeepsTheLinesAndOnlyASuccessClearsTheMarks)
{
    model.takeAnswer(envelope(cartReply({line({"1"}), line({"2", 2})})));
    model.markAll(true);
    // Snapshot of the lines, compared after every non-filling answer.
    const ShopCarModel::Lines before = model.shopCarArr;

    EXPECT_EQ(model.takeAnswer(envelope(refusal("库存不足"))), ShopCarModel::Answer::Refused);
    EXPECT_EQ(model.delArray.size(), 2u);
    EXPECT_TRUE(model.allSelect);

    for (const Value &empty : {Value(Value::Array{}), Value(), Value("oops")}) {
        Value answer = cartReply({});
        // Overwrites the reply's result with the non-array case under test.
        answer.insert("result", empty);
        EXPECT_EQ(model.takeAnswer(envelope(answer)), ShopCarModel::Answer::Empty);
        EXPECT_TRUE(model.delArray.empty());
        EXPECT_FALSE(model.allSelect);
        EXPECT_EQ(model.shopCarArr, before);
    }
}

// Explicit nulls in numeric totals read as zero Money or a count of 0. Null text totals read as
// the fixed marker text rather than as empty. The string "12.5" reads as 1250 fen.
TEST_F(ShopCarModelTest, TotalsReadNullsAsZeroAndTheNullMarker)
{
    Value answer = cartReply({line({})});
    for (const char *key :
         {"orderAllprice", "orderPostprice", "plusPrice", "productCounts", "plusDesc", "plusTitle"})
        answer.insert(QString::fromUtf8(key), Value::null());
    answer.insert("orderPlusPrice", "12.5");
    model.takeAnswer(envelope(answer));
    const RPNetWorkShopCarEntity &totals = *model.shopCarEntity;
    EXPECT_EQ(totals.orderAllprice, platform::Money());
    EXPECT_EQ(totals.orderPostprice, platform::Money());
    EXPECT_EQ(totals.plusPrice, platform::Money());
    EXPECT_EQ(totals.productCounts, 0);
    EXPECT_EQ(totals.orderPlusPrice, platform::Money::ofFen(1250));
    EXPECT_EQ(totals.orderAllMarketPrice, platform::Money::ofFen(13970));
    EXPECT_EQ(totals.plusDesc, "返回为NULL");
    EXPECT_EQ(totals.plusTitle, "返回为NULL");

    // An object with no keys at all yields zero amounts but a null plusDesc, so the marker appears
    // only for an explicit JSON null, not for a missing key.
    const auto empty = RPNetWorkShopCarEntity::initModelWithDic(Value::Object{});
    EXPECT_EQ(empty->orderAllprice, platform::Money());
    EXPECT_TRUE(empty->plusDesc.isNull());
}

// One field of a line that is an explicit JSON null, the rest as the cart host sends them.
TEST_F(ShopCarModelTest, ALinesNullFieldReadsAsItsRuleSays)
{
    using Check = std::function<void(const ShopCarModel &, const RPProductDetailEntity &)>;
    // Each row names one line key and the check to run after that key alone is nulled.
    const struct {
        const char *key;
        Check check;
    } rows[] = {
        {"skuDesc",
         [](const ShopCarModel &, const RPProductDetailEntity &line) {
             // A null skuDesc is held as empty text, and the cart request then sends it as "" too.
             EXPECT_EQ(line.skuDesc, "") << "shown as nothing";
             EXPECT_EQ(CartCalls::lineRecord(ShopCarModel::purchaseLine(line), Request::Increase)["skuDesc"],
                       Value(""))
                 << "sent as the empty text";
         }},
        {"title", [](const ShopCarModel &, const RPProductDetailEntity &line) { EXPECT_EQ(line.title, ""); }},
        {"marketPrice",
         [](const ShopCarModel &, const RPProductDetailEntity &line) {
             // A null market price reads as "0.00", so the line total is postage + 0 × count =
             // 10.00, which is 1000 fen.
             EXPECT_EQ(line.marketPrice, "0.00");
             EXPECT_EQ(line.allPrice, platform::Money::ofFen(1000)) << "the postage alone";
         }},
        {"isFlash",
         [](const ShopCarModel &, const RPProductDetailEntity &line) {
             // A null isFlash counts as not flash, so the line falls back to the ordinary purchase
             // limit.
             EXPECT_FALSE(line.isFlash);
             EXPECT_EQ(line.buyMax, "20") << "the ordinary limit";
         }},
        {"status",
         [](const ShopCarModel &model, const RPProductDetailEntity &) {
             // A null status is read as 0, so the line is on sale and goes to `generalArr`.
             EXPECT_EQ(model.generalArr.size(), 1u) << "0: on sale";
         }},
        {"plusType",
         [](const ShopCarModel &model, const RPProductDetailEntity &) {
             EXPECT_EQ(model.generalArr.size(), 1u) << "0: no add-on offer";
         }},
        {"isEnabled",
         [](const ShopCarModel &model, const RPProductDetailEntity &) {
             // A null isEnabled is not "1", so the line is unchosen: `allPay` drops to 0 and no
             // order line is produced.
             EXPECT_EQ(model.allPay, 0) << "not \"1\": not chosen";
             EXPECT_TRUE(model.orderLines().empty());
         }},
        {"count",
         [](const ShopCarModel &, const RPProductDetailEntity &line) {
             // A null count reads as 0, leaving only the 1000-fen postage in the line total.
             EXPECT_EQ(line.count, 0);
             EXPECT_EQ(line.allPrice, platform::Money::ofFen(1000));
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        // Starts from the default line and replaces just one key with JSON null.
        Value nulled = line({});
        nulled.insert(QString::fromUtf8(row.key), Value::null());
        // Each row must still yield a Filled answer with one line, so `front()` below is valid.
        ASSERT_EQ(model.takeAnswer(envelope(cartReply({nulled}))), ShopCarModel::Answer::Filled);
        ASSERT_EQ(model.shopCarArr.size(), 1u);
        row.check(model, *model.shopCarArr.front());
    }
}

// Amounts are read to the fen, also where a single-precision float no longer holds every fen.
TEST_F(ShopCarModelTest, TotalsAreReadToTheFen)
{
    // 2^24 = 16777216, and a float cannot hold 16777217 or 16777218 exactly. So 167772.17 and
    // 167772.18 must come through as exact fen counts, whether sent as text or, as on the next
    // line, as a JSON number.
    Value answer = cartReply({line({})});
    answer.insert("orderAllprice", "167772.18");
    answer.insert("plusPrice", 167772.18);
    answer.insert("plusAllPrice", "167772.17");
    model.takeAnswer(envelope(answer));
    EXPECT_EQ(model.shopCarEntity->orderAllprice, platform::Money::ofFen(16777218));
    EXPECT_EQ(model.shopCarEntity->plusPrice, platform::Money::ofFen(16777218));
    EXPECT_EQ(model.shopCarEntity->plusAllPrice, platform::Money::ofFen(16777217));
}

// Checks the key set each cart request sends for one flash line, and that every value goes out as
// text.
TEST_F(ShopCarModelTest, EachRequestSendsItsKeysAndAFlashLineItsSalePrice)
{
    logIn();
    // Product 7: on sale, no add-on, marked, count 1 and flash.
    model.takeAnswer(envelope(cartReply({line({"7", 0, 0, "1", 1, true})})));
    const RPProductDetailEntity &flash = *model.shopCarArr.front();
    // Keys every request kind sends. Each row adds its own extras below.
    const QStringList common{"token",     "tokenContent", "userId",   "productId", "skuProps",
                             "postPrice", "isFlash",      "vendorId", "deviceId",  "marketPrice",
                             "imageUrl",  "title",        "skuDesc"};
    struct Row {
        Request request;
        const char *name;
        QStringList more;
        const char *count;
    };
    // Select-all sends no count, and delete-marked sends no isEnabled. Swipe delete and clear
    // invalid add only count. Decrease at count 1 sends "-1", not the line's count.
    const Row rows[] = {
        {Request::Increase, "increase", {"isEnabled", "count", "isBackapp"}, "1"},
        {Request::Decrease, "decrease at count 1", {"isEnabled", "count", "isBackapp"}, "-1"},
        {Request::SelectOne, "select one", {"isEnabled", "count", "isBackapp"}, "1"},
        {Request::SelectAll, "select all", {"isEnabled", "isBackapp"}, nullptr},
        {Request::DeleteMarked, "delete marked", {"count", "isBackapp"}, "1"},
        {Request::SwipeDelete, "swipe delete", {"count"}, "1"},
        {Request::ClearInvalid, "clear invalid", {"count"}, "1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Value record = CartCalls::lineRecord(ShopCarModel::purchaseLine(flash), row.request);
        QStringList keys;
        for (const auto &[key, value] : record.object()) {
            keys.append(key);
            EXPECT_TRUE(value.isString()) << key.toStdString();
        }
        QStringList expected = common + row.more;
        // Both lists are sorted, so the record's key order does not matter.
        keys.sort();
        expected.sort();
        EXPECT_EQ(keys, expected);
        // Where a request sends no count, the lookup yields the default Value.
        EXPECT_EQ(record["count"], row.count ? Value(QString::fromUtf8(row.count)) : Value());
        // The flash line's marketPrice goes out as its sale price, 29.90.
        EXPECT_EQ(record["marketPrice"], Value("29.90"));
        EXPECT_EQ(record["isFlash"], Value("1"));
        EXPECT_EQ(record["skuProps"], Value("11:1101;12:1202"));
        EXPECT_EQ(record["token"], Value("tk"));
    }

    // A shopper who is not logged in sends the keys as they stand.
    logOut();
    // Once logged out, token is sent as "" and userId as "0" rather than being left out.
    const Value loggedOut = CartCalls::lineRecord(ShopCarModel::purchaseLine(flash), Request::Increase);
    EXPECT_EQ(loggedOut["token"], Value(""));
    EXPECT_EQ(loggedOut["userId"], Value("0"));
}

TEST_F(ShopCarModelTest, CheckoutTakesTheSelectedLinesThatCanBeBought)
{
    logIn();
    model.takeAnswer(
        envelope(cartReply({line({"1", 0, 0, "1", 2}), line({"2", 0, 1, "0"}), line({"4", 1, 0, "1"}),
                            line({"3", 0, 1, "1", 1, true}), line({"5", 2, 0, "1"})})));
    const Value lines =
        PurchaseCalls::orderLines(model.orderLines(), PurchaseCalls::OrderForm::ServerCart, QString());
    ASSERT_EQ(lines.size(), 2);
    const Value &first = lines.at(0);
    EXPECT_EQ(first["productId"], Value("1"));
    EXPECT_EQ(first["count"], Value("2"));
    // 10.00 postage + 59.90 × 2 = 129.80.
    EXPECT_EQ(first["allPrice"], Value("129.80")) << "postage + price × count";
    EXPECT_EQ(first["addressId"], Value("1111"));
    EXPECT_EQ(first["level"], Value("2"));
    // The line itself has add-on type 0, yet the server-cart checkout sends "1".
    EXPECT_EQ(first["plusType"], Value("1")) << "the server cart's checkout sends add-on type 1";
    EXPECT_EQ(first["isFlash"], Value("0"));
    EXPECT_EQ(first["userId"], Value("42"));
    const Value &flash = lines.at(1);
    EXPECT_EQ(flash["productId"], Value("3"));
    EXPECT_EQ(flash["isFlash"], Value("1"));
}

// The till shows and charges a flash line at the price the cart sells it at, never its market price.
TEST_F(ShopCarModelTest, AFlashLineGoesToCheckoutAtItsFlashPrice)
{
    logIn();
    // Both lines are marked with count 2. Only the first, product 3, is flash.
    model.takeAnswer(envelope(cartReply({line({"3", 0, 0, "1", 2, true}), line({"4", 0, 0, "1", 2})})));
    const Value lines =
        PurchaseCalls::orderLines(model.orderLines(), PurchaseCalls::OrderForm::ServerCart, QString());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0)["marketPrice"], Value("29.90"));
    // The flash line is priced at 29.90 instead of 59.90: 10 + 59.80 = 69.80.
    EXPECT_EQ(lines.at(0)["allPrice"], Value("69.80")) << "postage 10 + 29.90 × 2";
    EXPECT_EQ(lines.at(1)["marketPrice"], Value("59.90"));
    EXPECT_EQ(lines.at(1)["allPrice"], Value("129.80"));
}

// Marks changed locally after an answer are put back to what that answer said when
// `restoreSelection` is called.
TEST_F(ShopCarModelTest, ARefusedSelectionGoesBackToTheAnswersState)
{
    model.takeAnswer(envelope(cartReply({line({"1", 0, 0, "1"}), line({"2", 0, 0, "0"})})));
    // Marks every line locally, as a tap would, before the refusal is simulated.
    for (const auto &entry : model.shopCarArr) entry->isEnabled = "1";
    model.restoreSelection(model.shopCarArr);
    EXPECT_EQ(model.shopCarArr[0]->isEnabled, "1");
    EXPECT_EQ(model.shopCarArr[1]->isEnabled, "0");
}

}  // namespace
