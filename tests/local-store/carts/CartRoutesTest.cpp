/*
 * Exercises the local store's cart routes over HTTP against the shipped catalogue, with the
 * store's state kept in a temporary folder. CartStoreTest loads the catalogue in SetUp and picks
 * SKUs from it by stock or by price. It builds cart lines from the `shopper` object, whose token,
 * userId and tokenContent decide whose cart a call reaches: a device's while the token is empty,
 * an account's after login(). The tests compare the store's answers with totals worked out from
 * catalogue prices, and use the /_store routes to change stock, shelf state and the flash sale
 * mid-test. Several tests swap `shopper` between account and device to follow what a login does to
 * the device's lines.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

#include "platform/foundation/Money.h"

#include "LocalStore.h"
#include "accounts/Accounts.h"
#include "catalog/Catalog.h"
#include "catalog/ProductFacts.h"
#include "local-store/ShippedStoreTest.h"
#include "local-store/StoreClient.h"
#include "state/StateDatabase.h"

namespace {

// Goods of the shipped catalogue: an ordinary product, one in the store's add-on offer, and one of the
// flash sale (each far from the others' rules).
constexpr qint64 kPlain = 1051;
constexpr qint64 kAddOn = 1176;
constexpr qint64 kFlash = 1026;

// Compact JSON of an answer, used only to print it in failure messages.
QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The cart host of the local store over real HTTP, its state in a temporary folder.
class CartStoreTest : public KeptStoreTest {
protected:
    // The catalogue read here is the file the store ships, so the SKUs, prices and stocks the
    // tests pick come from the same data. A failed load stops the test with the loader's error.
    void SetUp() override
    {
        KeptStoreTest::SetUp();
        QString error;
        catalog = Catalog::load(LocalStore::shippedDataFolder() + "/catalog.json", &error);
        ASSERT_TRUE(catalog) << error.toStdString();
    }

    // A SKU of the product with at least `stock` left, and its price.
    struct Sku {
        QString skuProps;
        qint64 priceFen = 0;
    };
    // Walks the SKUs in catalogue order and returns the index-th one, counting from 0, that has at
    // least `stock` left. For example, index 1 skips the first qualifying SKU. index-- is only
    // evaluated once the stock test passes, so SKUs short of stock are not counted. If none is
    // found, the test is marked failed and an empty Sku is returned.
    Sku sku(qint64 productId, int index = 0, int stock = 5) const
    {
        const ProductFacts facts(*catalog->product(productId));
        for (const ProductFacts::Sku &candidate : facts.skus()) {
            if (candidate.stock >= stock && index-- == 0) return {candidate.skuProps, candidate.priceFen};
        }
        ADD_FAILURE() << "no SKU of " << productId << " with a stock of " << stock;
        return {};
    }

    // A SKU of the product that costs `priceFen` and has some left.
    Sku skuPriced(qint64 productId, qint64 priceFen) const
    {
        const ProductFacts facts(*catalog->product(productId));
        for (const ProductFacts::Sku &candidate : facts.skus()) {
            // The price must match exactly in fen; a SKU at that price with no stock is passed
            // over.
            if (candidate.priceFen == priceFen && candidate.stock > 0) return {candidate.skuProps, priceFen};
        }
        ADD_FAILURE() << "no SKU of " << productId << " at " << priceFen << " fen";
        return {};
    }

    // A cart line as the client sends it, with the shopper's keys; prices the client has no say in.
    QJsonObject line(qint64 productId, const QString &skuProps, const QJsonObject &more = {}) const
    {
        // Starts from a copy of the shopper, so token, userId and tokenContent ride on every line.
        // The price fields are fixed dummies (0.01, postage 0, not flash), and the tests check
        // that the store answers with its own prices. `more` is inserted last, so it overrides any
        // of these keys.
        QJsonObject line = shopper;
        line.insert("productId", QString::number(productId));
        line.insert("skuProps", skuProps);
        line.insert("marketPrice", "0.01");
        line.insert("postPrice", "0");
        line.insert("isFlash", "0");
        for (auto it = more.begin(); it != more.end(); ++it) line.insert(it.key(), it.value());
        return line;
    }

    // Sends one line with `count` pieces to /cart/order/add. `more` may set other keys, but count
    // always comes from the argument. The answer is the whole cart as the store returns it.
    QJsonObject add(qint64 productId, const QString &skuProps, int count, const QJsonObject &more = {})
    {
        QJsonObject extra = more;
        extra.insert("count", QString::number(count));
        return client->postLines("/cart/order/add", {line(productId, skuProps, extra)});
    }
    // The count of an update is a change, not a total: -1 takes one piece off and 1 adds one, as
    // CountsStayWithinOneAndTheLimit shows.
    QJsonObject change(qint64 productId, const QString &skuProps, int by)
    {
        return client->postLines("/cart/order/update",
                                 {line(productId, skuProps, {{"count", QString::number(by)}})});
    }
    // Lists with the shopper object alone, so the cart read is that of the current token, or of
    // the device while the token is empty.
    QJsonObject list() { return client->post("/cart/order/list", shopper); }

    // Returns the first line in the answer's result with this product, and with this SKU when one
    // is given. When none matches, it returns an empty object whose fields then read as 0 or
    // empty.
    static QJsonObject lineOf(const QJsonObject &cart, qint64 productId, const QString &skuProps = {})
    {
        for (const QJsonValue &item : cart["result"].toArray()) {
            if (item["productId"].toInteger() == productId &&
                (skuProps.isEmpty() || item["skuProps"].toString() == skuProps))
                return item.toObject();
        }
        return {};
    }

    // Logs the demo account in from the shopper's device. It stores the session from result and
    // the userId as text, so later calls reach the account's cart. An ASSERT failure here returns
    // from login() only, so the calling test carries on and fails on its own checks.
    void login()
    {
        const QJsonObject loggedIn =
            client->post("/login", {{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                    {"passwd", QString::fromLatin1(Accounts::kDemoPassword)},
                                    {"tokenContent", shopper["tokenContent"]},
                                    {"level", "1"}});
        ASSERT_EQ(loggedIn["status"].toInt(), 0);
        shopper["token"] = loggedIn["result"];
        shopper["userId"] = QString::number(loggedIn["userId"].toInteger());
    }

    // Calls a store route that must succeed. A non-zero status is recorded as a failure with the
    // answer printed, but the test goes on.
    QJsonObject storeCall(const QString &path, const QJsonObject &body)
    {
        const QJsonObject answer = client->post(path, body);
        EXPECT_EQ(answer["status"].toInt(), 0) << json(answer).toStdString();
        return answer;
    }

    // A product's SKU, the goods of a cart line.
    struct Goods {
        qint64 productId = 0;
        QString skuProps;
    };
    // `count` SKUs of the catalogue with some stock (two pieces or more), from the `first` on.
    std::vector<Goods> inStock(int first, int count) const
    {
        std::vector<Goods> found;
        for (const Catalog::Product &product : catalog->products()) {
            const ProductFacts facts(product);
            for (const ProductFacts::Sku &sku : facts.skus()) {
                // first-- counts down only over SKUs with more than one piece, so `first` skips
                // that many qualifying SKUs. For example, inStock(0, 101) takes the first 101 in
                // catalogue order.
                if (sku.stock > 1 && first-- <= 0) found.push_back({product.productId, sku.skuProps});
                if (int(found.size()) == count) return found;
            }
        }
        // Reached only when the catalogue runs out before `count`; the shorter list is returned.
        ADD_FAILURE() << "the catalogue has fewer SKUs with stock";
        return found;
    }

    // One piece of each, in one call.
    QJsonObject addEach(const std::vector<Goods> &goods)
    {
        // All lines go in one call, which the cap tests rely on: a call that would overflow the
        // cart is refused whole.
        QJsonArray lines;
        for (const Goods &each : goods) lines.append(line(each.productId, each.skuProps, {{"count", "1"}}));
        return client->postLines("/cart/order/add", lines);
    }

    // No flash sale runs: the store's clock stands still in the break after one.
    void withoutFlashSale()
    {
        // A fixed clock and a zero-length sale keep flash prices and limits out of the cap tests,
        // whichever SKUs inStock picks.
        store->setNow([] { return qint64(1'772'000'000'000); });
        store->restartFlashSale(0);
    }

    // Empty until SetUp loads it; the helpers dereference it without checking.
    std::optional<Catalog> catalog;
    // The identity sent with every line: an empty token means the cart of the device named by
    // tokenContent.
    QJsonObject shopper{{"token", ""}, {"userId", "0"}, {"tokenContent", "device-a"}};
};

// restartFlashSale(0) keeps the catalogue prices in force. Adding the plain SKU again joins its
// line (2 + 1 = 3), so the cart holds two lines. result[1] is the plain line, created first, and
// result[0] is the other. productCounts is 3 + 1 = 4 pieces.
TEST_F(CartStoreTest, AddedLinesArePricedAndTotalledByTheStoreWhateverTheClientSent)
{
    store->restartFlashSale(0);
    const Sku plain = sku(kPlain);
    const Sku other = sku(kPlain, 1);
    QJsonObject cart = add(kPlain, plain.skuProps, 2);
    ASSERT_EQ(cart["status"].toInt(), 0) << json(cart).toStdString();
    EXPECT_EQ(cart["cartStatus"].toInt(), 0);
    cart = add(kPlain, other.skuProps, 1);
    cart = add(kPlain, plain.skuProps, 1);

    const QJsonArray lines = cart["result"].toArray();
    ASSERT_EQ(lines.size(), 2) << "the same SKU again adds to its line";
    const QJsonObject first = lines[1].toObject();
    EXPECT_EQ(first["skuProps"].toString(), plain.skuProps) << "newest line first";
    EXPECT_EQ(first["count"].toInt(), 3);
    EXPECT_EQ(first["marketPrice"].toString(), platform::Money::ofFen(plain.priceFen).yuan());
    EXPECT_EQ(first["isEnabled"].toInt(), 1);
    EXPECT_EQ(first["status"].toInt(), 0);
    EXPECT_EQ(first["plusType"].toInt(), 0);
    EXPECT_TRUE(first["skuDesc"].toString().contains(':')) << json(first).toStdString();
    EXPECT_TRUE(first["imageUrl"].toString().startsWith(store->origin()));

    // Worked in fen, then divided by 100: plain at 59.00 and other at 49.00 would give 3 × 5900 +
    // 4900 = 22600 fen, that is 226.00.
    const qint64 goodsFen = 3 * plain.priceFen + other.priceFen;
    EXPECT_DOUBLE_EQ(cart["orderAllMarketPrice"].toDouble(), goodsFen / 100.0);
    const double post = cart["orderPostprice"].toDouble();
    EXPECT_DOUBLE_EQ(cart["orderAllprice"].toDouble(), goodsFen / 100.0 + post);
    EXPECT_EQ(cart["productCounts"].toInt(), 4);

    // Another device has a cart of its own.
    shopper["tokenContent"] = "device-b";
    EXPECT_TRUE(list()["result"].toArray().isEmpty());
}

// Stock is cut to 2 after one piece is in the cart, so the limit the refusals quote is the new
// stock. A -1 on a single piece leaves it at one rather than removing the line. A count that is no
// number is refused with status 1.
TEST_F(CartStoreTest, CountsStayWithinOneAndTheLimit)
{
    const Sku plain = sku(kPlain, 0, 3);
    ASSERT_EQ(add(kPlain, plain.skuProps, 1)["status"].toInt(), 0);
    storeCall("/_store/goods/stock", {{"productId", kPlain}, {"skuProps", plain.skuProps}, {"stock", 2}});

    EXPECT_EQ(lineOf(change(kPlain, plain.skuProps, -1), kPlain)["count"].toInt(), 1) << "one piece stays";
    EXPECT_EQ(lineOf(change(kPlain, plain.skuProps, 1), kPlain)["count"].toInt(), 2);
    const QJsonObject refused = change(kPlain, plain.skuProps, 1);
    EXPECT_EQ(refused["status"].toInt(), 1);
    EXPECT_EQ(refused["errorInfo"].toString(), "库存不足，最多可购买2件");
    EXPECT_EQ(add(kPlain, plain.skuProps, 1)["errorInfo"].toString(), "库存不足，最多可购买2件");
    EXPECT_EQ(lineOf(list(), kPlain)["count"].toInt(), 2) << "refusals change nothing";

    const QJsonObject bad =
        client->postLines("/cart/order/update", {line(kPlain, plain.skuProps, {{"count", "many"}})});
    EXPECT_EQ(bad["status"].toInt(), 1);
}

// The add-on line marks the cart with the offer. Its SKU alone costs at least 100.00, enough for a
// 20.00 reduction that comes off orderAllprice. Unselecting it through /cart/order/enable drops
// the reduction and its goods from the totals. With both lines unselected the totals are zero,
// though both lines stay in result.
TEST_F(CartStoreTest, SelectionAndTheAddOnOfferDecideTheTotals)
{
    store->restartFlashSale(0);
    const Sku addOn = sku(kAddOn);
    const Sku plain = sku(kPlain);
    add(kPlain, plain.skuProps, 1);
    QJsonObject cart = add(kAddOn, addOn.skuProps, 1);
    EXPECT_EQ(lineOf(cart, kAddOn)["plusType"].toInt(), 1);
    EXPECT_EQ(cart["plusType"].toInt(), 1);
    EXPECT_EQ(cart["plusTitle"].toString(), "满减");
    EXPECT_FALSE(cart["plusDesc"].toString().isEmpty());
    ASSERT_GE(addOn.priceFen, 10000) << "the add-on line alone reaches the offer's threshold";
    EXPECT_DOUBLE_EQ(cart["orderPlusPrice"].toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(cart["orderAllprice"].toDouble(),
                     (addOn.priceFen + plain.priceFen) / 100.0 + cart["orderPostprice"].toDouble() - 20.0);

    cart = client->postLines("/cart/order/enable", {line(kAddOn, addOn.skuProps, {{"isEnabled", "0"}})});
    EXPECT_EQ(lineOf(cart, kAddOn)["isEnabled"].toInt(), 0);
    EXPECT_DOUBLE_EQ(cart["orderPlusPrice"].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(cart["orderAllMarketPrice"].toDouble(), plain.priceFen / 100.0);
    EXPECT_EQ(cart["productCounts"].toInt(), 1) << "the goods of the selected lines";

    cart = client->postLines("/cart/order/enable", {line(kAddOn, addOn.skuProps, {{"isEnabled", "0"}}),
                                                    line(kPlain, plain.skuProps, {{"isEnabled", "0"}})});
    EXPECT_DOUBLE_EQ(cart["orderAllprice"].toDouble(), 0.0);
    EXPECT_EQ(cart["productCounts"].toInt(), 0);
    EXPECT_EQ(cart["result"].toArray().size(), 2);
}

// ¥100.00 of add-on goods is enough for the offer, in the cart and when the order is priced.
TEST_F(CartStoreTest, TheAddOnOfferStartsAtExactlyItsThreshold)
{
    // Logged in so the same lines can also be priced as an order. Here 45.00 + 55.00 = 100.00 must
    // earn the 20.00 both in the cart and from /order/postprice, which answers money as text with
    // two decimals.
    login();
    constexpr qint64 kAddOnAt45 = 1068;  // add-on SKUs at 45.00 and 55.00
    const Sku first = skuPriced(kAddOnAt45, 4500);
    const Sku second = skuPriced(kAddOnAt45, 5500);
    add(kAddOnAt45, first.skuProps, 1);
    const QJsonObject cart = add(kAddOnAt45, second.skuProps, 1);
    EXPECT_DOUBLE_EQ(cart["orderAllMarketPrice"].toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(cart["orderPlusPrice"].toDouble(), 20.0);

    const QJsonObject priced =
        client->postLines("/order/postprice", {line(kAddOnAt45, first.skuProps, {{"count", "1"}}),
                                               line(kAddOnAt45, second.skuProps, {{"count", "1"}})});
    ASSERT_EQ(priced["status"].toInt(), 0) << json(priced).toStdString();
    EXPECT_EQ(priced["orderPlusPrice"].toString(), "20.00");
    EXPECT_EQ(priced["plusType"].toInt(), 1);
}

// The line status tells why a line is invalid: 1 once stock is 0, 2 once the product is off the
// shelf. Such lines still show their title and SKU text but count in no total and keep the offer
// off. Adding to them is refused: status 3 for the unshelved product and for a SKU the product
// lacks, and the sold-out text for the plain one.
TEST_F(CartStoreTest, SoldOutAndRemovedGoodsTurnInvalidAndLeaveTheTotals)
{
    store->restartFlashSale(0);
    const Sku plain = sku(kPlain);
    const Sku addOn = sku(kAddOn);
    add(kPlain, plain.skuProps, 1);
    const QString described = lineOf(add(kAddOn, addOn.skuProps, 1), kAddOn)["skuDesc"].toString();
    EXPECT_FALSE(described.isEmpty());

    storeCall("/_store/goods/stock", {{"productId", kPlain}, {"skuProps", plain.skuProps}, {"stock", 0}});
    storeCall("/_store/goods/shelf", {{"productId", kAddOn}, {"onSale", false}});
    QJsonObject cart = list();
    EXPECT_EQ(lineOf(cart, kPlain)["status"].toInt(), 1) << "sold out";
    EXPECT_EQ(lineOf(cart, kAddOn)["status"].toInt(), 2) << "off the shelf";
    EXPECT_EQ(lineOf(cart, kAddOn)["title"].toString(), catalog->product(kAddOn)->title);
    EXPECT_EQ(lineOf(cart, kAddOn)["skuDesc"].toString(), described) << "its SKU as on the shelf";
    EXPECT_DOUBLE_EQ(cart["orderAllprice"].toDouble(), 0.0);
    EXPECT_EQ(cart["productCounts"].toInt(), 0);
    EXPECT_EQ(cart["plusType"].toInt(), 0) << "no offer without a valid add-on line";
    EXPECT_TRUE(
        client->post("/product/detail/v3", {{"productId", kAddOn}})["productList"].toArray().isEmpty())
        << "its page shows it off the shelf too";

    const QJsonObject refused = add(kAddOn, addOn.skuProps, 1);
    EXPECT_EQ(refused["status"].toInt(), 3);
    EXPECT_EQ(add(kPlain, plain.skuProps, 1)["errorInfo"].toString(), "商品已售罄");
    EXPECT_EQ(add(kPlain, "1:1", 1)["status"].toInt(), 3) << "a SKU the product does not have";

    // Clearing the invalid lines empties the cart.
    cart =
        client->postLines("/cart/order/delete", {line(kPlain, plain.skuProps), line(kAddOn, addOn.skuProps)});
    EXPECT_TRUE(cart["result"].toArray().isEmpty());

    // Back on the shelf, the same SKU is accepted again.
    storeCall("/_store/goods/shelf", {{"productId", kAddOn}, {"onSale", true}});
    EXPECT_EQ(add(kAddOn, addOn.skuProps, 1)["status"].toInt(), 0);
}

// With restartFlashSale(600), the flash SKU is priced at 39.90 with a limit of 5 a shopper, and a
// line sent with isFlash 0 gets cartStatus 3. Adding 5 to the one piece already held is refused.
// Once the sale is stopped, the line returns to the catalogue price, and a line sent as flash gets
// cartStatus 4.
TEST_F(CartStoreTest, AFlashSaleLineCostsItsSalePriceUntilTheSaleEnds)
{
    store->restartFlashSale(600);
    const Sku flash = sku(kFlash);
    QJsonObject cart = add(kFlash, flash.skuProps, 1);
    EXPECT_EQ(cart["cartStatus"].toInt(), 3) << "the client did not know the sale runs";
    QJsonObject item = lineOf(cart, kFlash);
    EXPECT_EQ(item["isFlash"].toInt(), 1);
    EXPECT_EQ(item["marketPrice"].toString(), "39.90");
    EXPECT_EQ(item["flashPrice"].toString(), "39.90");
    EXPECT_EQ(item["flashBuyMax"].toInt(), 5) << "the sale's limit per shopper";
    EXPECT_EQ(add(kFlash, flash.skuProps, 5, {{"isFlash", "1"}})["errorInfo"].toString(),
              "闪购商品每人限购5件");

    store->restartFlashSale(0);
    cart = list();
    item = lineOf(cart, kFlash);
    EXPECT_EQ(item["isFlash"].toInt(), 0);
    EXPECT_EQ(item["marketPrice"].toString(), platform::Money::ofFen(flash.priceFen).yuan());
    EXPECT_EQ(add(kFlash, flash.skuProps, 1, {{"isFlash", "1"}})["cartStatus"].toInt(), 4);
}

// A token the store does not know is answered with status -6 rather than with a cart, and an empty
// token reaches the device's own cart instead. After start(), the same list call must still find
// two pieces. Malformed delete bodies are each refused with status 1: an empty array, an object,
// or an array holding a number.
TEST_F(CartStoreTest, ALoggedInCartIsTheAccountsAndSurvivesARestart)
{
    login();
    const Sku plain = sku(kPlain);
    ASSERT_EQ(add(kPlain, plain.skuProps, 2)["status"].toInt(), 0);

    QJsonObject stranger = shopper;
    stranger["token"] = "not-a-session";
    EXPECT_EQ(client->post("/cart/order/list", stranger)["status"].toInt(), -6);
    QJsonObject device = shopper;
    device["token"] = "";
    EXPECT_TRUE(client->post("/cart/order/list", device)["result"].toArray().isEmpty())
        << "the device's own cart is another";

    start();
    EXPECT_EQ(lineOf(list(), kPlain)["count"].toInt(), 2);

    for (const QByteArray &body : {QByteArray("[]"), QByteArray("{}"), QByteArray("[1]")}) {
        const HttpAnswer answer = client->call("POST", "/cart/order/delete", body);
        EXPECT_EQ(answer.json()["status"].toInt(), 1) << body.toStdString();
    }
}

// The account holds one plain piece; the device holds two more of that SKU and one of the other.
// The login answers productCounts as text, 1 + 2 + 1 = 4. The account's cart ends with two lines
// whose counts add up to 4, and the device's cart is empty.
TEST_F(CartStoreTest, ALoginTakesTheDevicesLinesIntoTheAccountsCart)
{
    store->restartFlashSale(0);
    const Sku plain = sku(kPlain);
    const Sku other = sku(kPlain, 1);
    login();
    add(kPlain, plain.skuProps, 1);
    shopper = {{"token", ""}, {"userId", "0"}, {"tokenContent", "device-a"}};
    add(kPlain, plain.skuProps, 2);
    add(kPlain, other.skuProps, 1);

    const QJsonObject loggedIn =
        client->post("/login", {{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                {"passwd", QString::fromLatin1(Accounts::kDemoPassword)},
                                {"tokenContent", "device-a"},
                                {"level", "2"}});
    EXPECT_EQ(loggedIn["productCounts"].toString(), "4");
    EXPECT_TRUE(list()["result"].toArray().isEmpty()) << "the device's cart moved";
    shopper["token"] = loggedIn["result"];
    shopper["userId"] = QString::number(loggedIn["userId"].toInteger());
    const QJsonObject cart = list();
    ASSERT_EQ(cart["result"].toArray().size(), 2);
    // Both lines are of kPlain, so lineOf without a SKU returns result[0], and adding result[1]
    // sums both lines.
    EXPECT_EQ(lineOf(cart, kPlain)["count"].toInt() + cart["result"][1]["count"].toInt(), 4);
}

// A login joins a device's line into the account's line of the same SKU no further than one shopper may
// hold: past the limit the line is clamped to it; a line with no room left at all is kept for the cart to
// show, not dropped.
TEST_F(CartStoreTest, ALoginJoinsALineOnlyUpToItsLimit)
{
    // Each case first raises stock to 500 so both carts can be filled, then sets the stock the
    // login meets. Traces: an ordinary 99 + 99 joins to 99; a flash 3 + 4 joins to the 5 a shopper
    // may hold. A SKU at stock 0 keeps the device's 2 pieces with status 1, the sold-out mark.
    store->restartFlashSale(600);
    const struct {
        const char *name;
        qint64 productId;
        int account;  // pieces the account's line holds
        int device;   // pieces the device's line adds
        int stock;    // the SKU's own stock at the login
        int count;    // the joined line's
        int status;
    } cases[] = {
        {"an ordinary SKU, 99 and 99", kPlain, 99, 99, 500, 99, 0},
        {"a flash SKU, 3 and 4 of five a shopper", kFlash, 3, 4, 20, 5, 0},
        {"a SKU sold out since", kAddOn, 0, 2, 0, 2, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Sku chosen = sku(c.productId);
        storeCall("/_store/goods/stock",
                  {{"productId", c.productId}, {"skuProps", chosen.skuProps}, {"stock", 500}});
        login();
        if (c.account > 0) {
            ASSERT_EQ(add(c.productId, chosen.skuProps, c.account)["status"].toInt(), 0);
        }
        // Each case uses a device of its own, so lines from an earlier case are not joined again.
        shopper = {
            {"token", ""}, {"userId", "0"}, {"tokenContent", QStringLiteral("device-%1").arg(c.productId)}};
        ASSERT_EQ(add(c.productId, chosen.skuProps, c.device)["status"].toInt(), 0);
        storeCall("/_store/goods/stock",
                  {{"productId", c.productId}, {"skuProps", chosen.skuProps}, {"stock", c.stock}});

        login();
        const QJsonObject joined = lineOf(list(), c.productId, chosen.skuProps);
        EXPECT_EQ(joined["count"].toInt(), c.count);
        EXPECT_EQ(joined["status"].toInt(), c.status);
    }
}

// The flash-price lines of one product share its limit per shopper in the cart as in an order: each
// selected line takes its share, oldest first, and a line the order would refuse is marked (status 3).
TEST_F(CartStoreTest, EverySelectedSkuOfAFlashProductCountsAgainstItsLimit)
{
    // The limit of 5 is shared by the SKUs of kFlash. With 3 of the first SKU, the second may take
    // 2, and the refusal names that remainder. Unselecting the first frees its share, so the
    // second grows to 2 + 3 = 5. Selecting the first again gives it its 3, oldest first, and
    // leaves the second 2 pieces of room, so the second gets status 3 and flashBuyMax 2.
    // productCounts counts the first line's 3 only.
    store->restartFlashSale(600);
    const Sku first = sku(kFlash);
    const Sku second = sku(kFlash, 1);
    add(kFlash, first.skuProps, 3);
    const QJsonObject refused = add(kFlash, second.skuProps, 3);
    EXPECT_EQ(refused["status"].toInt(), 1);
    EXPECT_EQ(refused["errorInfo"].toString(), "闪购商品每人限购5件，此规格最多可购买2件");
    ASSERT_EQ(add(kFlash, second.skuProps, 2)["status"].toInt(), 0) << "exactly at the limit";
    EXPECT_EQ(change(kFlash, second.skuProps, 1)["errorInfo"].toString(),
              "闪购商品每人限购5件，此规格最多可购买2件")
        << "one past it";

    client->postLines("/cart/order/enable", {line(kFlash, first.skuProps, {{"isEnabled", "0"}})});
    ASSERT_EQ(add(kFlash, second.skuProps, 3)["status"].toInt(), 0) << "an unselected line leaves its share";
    const QJsonObject cart =
        client->postLines("/cart/order/enable", {line(kFlash, first.skuProps, {{"isEnabled", "1"}})});
    EXPECT_EQ(lineOf(cart, kFlash, first.skuProps)["status"].toInt(), 0);
    EXPECT_EQ(lineOf(cart, kFlash, second.skuProps)["status"].toInt(), 3);
    EXPECT_EQ(lineOf(cart, kFlash, second.skuProps)["flashBuyMax"].toInt(), 2);
    EXPECT_EQ(cart["productCounts"].toInt(), 3) << "the totals count what an order takes";
}

// An order through /order/add/v3 for a SKU in the cart removes that SKU's line (two pieces
// ordered, two held). /order/add leaves the cart as it was. An order with addressId 999 is refused
// and changes nothing.
TEST_F(CartStoreTest, TheGoodsOfAnOrderFromTheCartLeaveIt)
{
    login();
    const Sku first = sku(kPlain);
    const Sku second = sku(kPlain, 1);
    add(kPlain, first.skuProps, 2);
    add(kPlain, second.skuProps, 1);
    // Builds a one-line order of two pieces from the shopper's identity and returns only its
    // status.
    const auto order = [this](const QString &path, const Sku &chosen, const QString &addressId) {
        QJsonObject line = shopper;
        line.insert("productId", QString::number(kPlain));
        line.insert("skuProps", chosen.skuProps);
        line.insert("count", "2");
        line.insert("isFlash", "0");
        line.insert("addressId", addressId);
        line.insert("deviceId", "111");
        line.insert("description", "");
        return client->postLines(path, {line})["status"].toInt();
    };
    const auto skusInCart = [this] {
        QStringList skus;
        for (const QJsonValue &item : list()["result"].toArray()) skus.append(item["skuProps"].toString());
        return skus;
    };

    EXPECT_NE(order("/order/add/v3", first, "999"), 0);
    EXPECT_EQ(skusInCart().size(), 2) << "a refused order leaves the cart as it was";
    ASSERT_EQ(order("/order/add/v3", first, "1"), 0);
    EXPECT_EQ(skusInCart(), QStringList{second.skuProps});
    EXPECT_EQ(list()["productCounts"].toInt(), 1);
    ASSERT_EQ(order("/order/add", second, "1"), 0);
    EXPECT_EQ(skusInCart(), QStringList{second.skuProps}) << "buying at once leaves the cart alone";
}

// Runs the same check for a login by number and password and for a login through an outside
// platform, each from its own device: the device's line moves, and the account's cart then shows
// it.
TEST_F(CartStoreTest, EveryKindOfLoginTakesTheDevicesLinesIntoTheAccountsCart)
{
    const auto byNumber = [this](const QString &device) {
        return client->post("/login", {{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                       {"passwd", QString::fromLatin1(Accounts::kDemoPassword)},
                                       {"tokenContent", device},
                                       {"level", "2"}});
    };
    // Takes a uid and an accessToken from /outside-login/authorize and passes them to
    // /login4platform as openId and accessToken.
    const auto outside = [this](const QString &device) {
        const QJsonObject granted =
            client->post("/outside-login/authorize", {{"platform", "wxsession"}, {"account", device}});
        QJsonObject loggedIn = client->post("/login4platform", {{"deviceId", "111"},
                                                                {"platformId", "1"},
                                                                {"openId", granted["uid"]},
                                                                {"screenName", "微信用户"},
                                                                {"mobilephone", ""},
                                                                {"tokenContent", device},
                                                                {"level", "2"},
                                                                {"accessToken", granted["accessToken"]}});
        loggedIn.insert("result", loggedIn.value("token"));  // where the other login has the session
        return loggedIn;
    };
    const struct {
        const char *name;
        std::function<QJsonObject(const QString &)> logIn;
    } kinds[] = {{"number and password", byNumber}, {"outside account", outside}};

    const Sku plain = sku(kPlain);
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString device = QStringLiteral("device of ") + QString::fromUtf8(kind.name);
        shopper = {{"token", ""}, {"userId", "0"}, {"tokenContent", device}};
        ASSERT_EQ(add(kPlain, plain.skuProps, 1)["status"].toInt(), 0);

        const QJsonObject loggedIn = kind.logIn(device);
        ASSERT_EQ(loggedIn["status"].toInt(), 0) << json(loggedIn).toStdString();
        EXPECT_TRUE(list()["result"].toArray().isEmpty()) << "the device's cart moved";
        shopper["token"] = loggedIn["result"];
        shopper["userId"] = QString::number(loggedIn["userId"].toInteger());
        EXPECT_EQ(lineOf(list(), kPlain)["skuProps"].toString(), plain.skuProps);
    }
}

constexpr auto kAccountCartFull = "购物车最多放100种商品，请先结算或删除部分商品";

// Takes 101 SKUs in stock: the first 100 fill the cart in one call, and the 101st is refused with
// the cart-full text. A call carrying a held line together with a new one is refused whole, while
// more of a held line is still taken. Removing one line makes room again.
TEST_F(CartStoreTest, AnAccountsCartTakesAsManyLinesAsADevicesWithAPlainMessage)
{
    withoutFlashSale();
    login();
    const std::vector<Goods> goods = inStock(0, 101);
    const Goods &first = goods.front();
    const Goods &more = goods.back();
    ASSERT_EQ(addEach({goods.begin(), goods.end() - 1})["status"].toInt(), 0);

    const QJsonObject refused = addEach({more});
    EXPECT_EQ(refused["status"].toInt(), 1);
    EXPECT_EQ(refused["errorInfo"].toString(), kAccountCartFull);
    EXPECT_EQ(addEach({first, more})["status"].toInt(), 1) << "a call is refused whole";
    EXPECT_EQ(
        lineOf(add(first.productId, first.skuProps, 1), first.productId, first.skuProps)["count"].toInt(), 2)
        << "a line the cart holds takes more";
    EXPECT_EQ(list()["result"].toArray().size(), 100);

    client->postLines("/cart/order/delete", {line(first.productId, first.skuProps)});
    EXPECT_EQ(addEach({more})["status"].toInt(), 0) << "room again";
}

// Twenty lines written straight into cart_lines, past the routes, give the account 120 lines. Adds
// of a new line are refused while the cart holds 100 or more, but held lines still change: one
// more piece on goods[110] gives 120 + 1 = 121 pieces. Deleting twenty leaves 100, still at the
// cap; deleting one more leaves 99, and the add goes through.
TEST_F(CartStoreTest, AnAccountThatHeldMoreLinesBeforeTheCapKeepsThemAndTakesNoNewOnes)
{
    withoutFlashSale();
    login();
    const std::vector<Goods> goods = inStock(0, 121);
    ASSERT_EQ(addEach({goods.begin(), goods.begin() + 100})["status"].toInt(), 0);
    {
        // Twenty lines more, as a cart kept from a store without the cap holds them.
        QString error;
        // Opened on the store's state folder. Rows are owned by "user:" plus the userId, and each
        // gets count 1, selected and not flash. The loop covers goods[100] to goods[119], keeping
        // goods[120] for the add attempts.
        const auto state = StateDatabase::open(stateDir.path(), false, &error);
        ASSERT_TRUE(state) << error.toStdString();
        for (auto it = goods.begin() + 100; it != goods.end() - 1; ++it) {
            ASSERT_TRUE(
                state->execute("INSERT INTO cart_lines (owner, product_id, sku_props, count, is_enabled, "
                               "is_flash) VALUES (?, ?, ?, 1, 1, 0)",
                               {"user:" + shopper["userId"].toString(), it->productId, it->skuProps}));
        }
    }
    EXPECT_EQ(list()["result"].toArray().size(), 120) << "nothing is lost";

    EXPECT_EQ(addEach({goods.back()})["errorInfo"].toString(), kAccountCartFull);
    const Goods &kept = goods[110];
    EXPECT_EQ(change(kept.productId, kept.skuProps, 1)["productCounts"].toInt(), 121)
        << "its lines still change";
    QJsonArray twenty;
    for (auto it = goods.begin(); it != goods.begin() + 20; ++it)
        twenty.append(line(it->productId, it->skuProps));
    EXPECT_EQ(client->postLines("/cart/order/delete", twenty)["result"].toArray().size(), 100);
    EXPECT_EQ(addEach({goods.back()})["errorInfo"].toString(), kAccountCartFull) << "at the cap";
    client->postLines("/cart/order/delete", {line(kept.productId, kept.skuProps)});
    EXPECT_EQ(addEach({goods.back()})["status"].toInt(), 0) << "below it";
}

// The account holds goods[0] to goods[98], 99 lines, and the device holds goods[0], goods[99] and
// goods[100]. At login, goods[0] joins its line (1 + 1 = 2) and goods[99] takes the 100th place.
// goods[100] finds no room and stays with the device.
TEST_F(CartStoreTest, ALoginTakesTheDevicesLinesAsFarAsTheAccountsCartHasRoom)
{
    withoutFlashSale();
    const std::vector<Goods> goods = inStock(0, 101);
    login();
    ASSERT_EQ(addEach({goods.begin(), goods.begin() + 99})["status"].toInt(), 0);
    shopper = {{"token", ""}, {"userId", "0"}, {"tokenContent", "device-a"}};
    // Oldest first: one line the account holds too, one that fits, one that does not.
    ASSERT_EQ(addEach({goods[0], goods[99], goods[100]})["status"].toInt(), 0);

    login();
    const QJsonObject cart = list();
    EXPECT_EQ(cart["result"].toArray().size(), 100);
    EXPECT_EQ(lineOf(cart, goods[0].productId, goods[0].skuProps)["count"].toInt(), 2);
    EXPECT_FALSE(lineOf(cart, goods[99].productId, goods[99].skuProps).isEmpty());
    shopper = {{"token", ""}, {"userId", "0"}, {"tokenContent", "device-a"}};
    const QJsonArray left = list()["result"].toArray();
    ASSERT_EQ(left.size(), 1) << "what finds no room stays in the device's cart";
    EXPECT_EQ(left[0]["skuProps"].toString(), goods[100].skuProps);
}

}  // namespace
