/*
 * Tests the store's product routes over the fixture's HTTP client: the recommended list, product
 * detail, SKU lists and the stock of one key, flash-sale fields, reviews, description pages and
 * pictures, and likes. ProductRoutesTest adds two posting helpers, and the tests mix them with
 * direct client calls and with store hooks (restartFlashSale, setNow) that change what the routes
 * read. Several tests check one route's answer against another's, such as a SKU's listed buyMax
 * against the stock route and against whether a cart add of one is accepted. Guest likes are kept
 * per device value, and a login from that device merges them into the account.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <functional>

#include "local-store/ShippedStoreTest.h"

namespace {

// Adds two posting helpers on top of the fixture's client and store.
class ProductRoutesTest : public ShippedStoreTest {
protected:
    // Asks as nobody in particular: user id "0", an empty token and no device value.
    QJsonObject detail(qint64 productId)
    {
        return client->post("/product/detail/v3", {{"productId", productId}, {"userId", "0"}, {"token", ""}});
    }

    // The reply carries the product's properties under "result" and its SKUs under "skuList".
    QJsonObject skus(qint64 productId) { return client->post("/order/sku", {{"productId", productId}}); }
};

// A price must be a JSON string of digits, a dot and exactly two digits: "12.50" passes, while
// "12.5", "12" and a JSON number fail, because toString() of a non-string value is empty.
bool isPrice(const QJsonValue &value)
{
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression price(QStringLiteral("^\\d+\\.\\d\\d$"));
    return price.match(value.toString()).hasMatch();
}

// Walks ten pages of twenty recommended products, up to 200 products, and checks each detail and
// SKU list in full. The four flags and counts gathered on the way are checked at the end, so that
// the catalog as a whole must include a product with no reviews, one with 200, one with a plus
// offer and one with buy tags.
TEST_F(ProductRoutesTest, EveryListedProductHasAWholeDetailPage)
{
    const QString origin = store->origin();
    QSet<int> reviewCounts;
    bool someOffer = false;
    bool someTags = false;
    for (int page = 1; page <= 10; ++page) {
        for (const QJsonValue &listed :
             client->post("/recom/product", {{"currentPage", page}, {"number", 20}})
                 .value("result")
                 .toArray()) {
            const qint64 id = listed.toObject().value("productId").toInteger();
            const QJsonObject reply = detail(id);
            // Each failure below names the product it came from.
            SCOPED_TRACE(id);
            // An ASSERT ends the whole test, so later products go unchecked once one fails.
            ASSERT_EQ(reply.value("status").toInt(), 0);
            const QJsonArray list = reply.value("productList").toArray();
            ASSERT_EQ(list.size(), 1);
            const QJsonObject product = list.first().toObject();
            EXPECT_EQ(product.value("productId").toInteger(), id);
            EXPECT_TRUE(isPrice(product.value("marketPrice")) && isPrice(product.value("basePrice")));
            // The trailing "/" keeps an origin that only shares a prefix, such as one with a
            // longer port number, from passing.
            EXPECT_TRUE(product.value("descriptionUrl").toString().startsWith(origin + "/"))
                << "a page of the store";
            for (const char *key : {"unit", "postPrice", "title", "recommend"})
                EXPECT_TRUE(product.value(key).isString()) << key;
            EXPECT_FALSE(reply.value("productTopImagesList").toArray().isEmpty());
            for (const QJsonValue &picture : reply.value("productDetailImagesList").toArray()) {
                EXPECT_GT(picture.toObject().value("imageWidth").toInt(), 0);
                EXPECT_GT(picture.toObject().value("imageHeight").toInt(), 0);
            }
            // The detail shows at most three reviews, while the full total is read from
            // productCommentListCount below.
            EXPECT_LE(reply.value("productCommentList").toArray().size(), 3);
            EXPECT_FALSE(reply.value("parameterProductList").toArray().isEmpty());
            // Only the set of totals is kept, and the end of the test needs both 0 and 200 among
            // them.
            reviewCounts.insert(reply.value("productCommentListCount").toInt());
            someOffer = someOffer || reply.value("plusType").toInt() != 0;
            someTags = someTags || !reply.value("buyTagList").toArray().isEmpty();

            // Every SKU key names one value of each property, in the properties' order.
            const QJsonObject lists = skus(id);
            const QJsonArray properties = lists.value("result").toArray();
            // Each product has one to three properties, and every SKU key must name a value for
            // each one.
            ASSERT_GE(properties.size(), 1);
            ASSERT_LE(properties.size(), 3);
            for (const QJsonValue &sku : lists.value("skuList").toArray()) {
                // A key looks like "15:1501;13:1301;19:1901": one "property:value" pair per
                // property, separated by ';'.
                const QStringList pairs = sku.toObject().value("skuProps").toString().split(';');
                ASSERT_EQ(pairs.size(), properties.size());
                for (qsizetype i = 0; i < pairs.size(); ++i) {
                    const QJsonObject property = properties[i].toObject();
                    // A property lists its value ids and its value names as two comma lists of the
                    // same length.
                    const QStringList ids = property.value("proValueIdList").toString().split(',');
                    EXPECT_EQ(ids.size(), property.value("proValueList").toString().split(',').size());
                    // For the pair "15:1501", section(':', 0, 0) gives "15", which must be the
                    // property's proId, and section(':', 1, 1) gives "1501", which must be one of
                    // its value ids.
                    EXPECT_EQ(pairs[i].section(':', 0, 0),
                              QString::number(property.value("proId").toInteger()));
                    EXPECT_TRUE(ids.contains(pairs[i].section(':', 1, 1)));
                }
                EXPECT_TRUE(isPrice(sku.toObject().value("marketPrice")));
            }
        }
    }
    EXPECT_TRUE(reviewCounts.contains(0));
    EXPECT_TRUE(reviewCounts.contains(200));
    EXPECT_TRUE(someOffer);
    EXPECT_TRUE(someTags);
}

// The first product of the home feed's flash list must show the same flash price, buy limit and
// end time in its detail. The sale must end less than an hour after the store's clock. Once the
// sale is restarted with 0, the detail must drop both the flag and the end time.
TEST_F(ProductRoutesTest, FlashSaleProductsCarryTheirSaleUntilItEnds)
{
    const QJsonObject feed = client->post("/home/v4");
    const QJsonObject flash = feed.value("freshProduct").toArray().first().toObject();
    const qint64 id = flash.value("productId").toInteger();
    QJsonObject product = detail(id).value("productList").toArray().first().toObject();
    EXPECT_EQ(product.value("isFlash").toInt(), 1);
    EXPECT_EQ(product.value("flashPrice"), flash.value("flashPrice"));
    EXPECT_EQ(product.value("flashBuyMax"), flash.value("flashBuyMax"));
    EXPECT_EQ(product.value("flashEndTime"), flash.value("flashEndTime"));

    // Bought up to the sale's end by the store's clock.
    const qint64 now = client->get("/user/cutime").value("currentTime").toInteger();
    // The sale is still running at the store's current time.
    EXPECT_LT(now, product.value("flashEndTime").toInteger());
    // 3,600,000 ms is an hour, so the end must also lie within the hour after now.
    EXPECT_GT(now, flash.value("flashEndTime").toInteger() - 3'600'000);

    // With 0 as the argument the detail must no longer show a flash sale, and a later case table
    // uses 0 for "no sale running".
    store->restartFlashSale(0);
    product = detail(id).value("productList").toArray().first().toObject();
    EXPECT_EQ(product.value("isFlash").toInt(), 0);
    EXPECT_FALSE(product.contains("flashEndTime"));
}

// Product 1001 must have at least two properties, so that a partial key differs from a whole one.
TEST_F(ProductRoutesTest, ASkuKeyGivesItsStockAndAPartialKeyTheStockItMayStillBecome)
{
    const qint64 id = 1001;
    const QJsonObject lists = skus(id);
    const QJsonArray properties = lists.value("result").toArray();
    const QJsonArray skuList = lists.value("skuList").toArray();
    ASSERT_GE(properties.size(), 2) << "the first product has two properties or more";

    const QJsonObject first = skuList.first().toObject();
    // Sends productId as a string, while the other helpers send a number.
    const auto stockOf = [&](const QString &key) {
        return client->post("/order/sku/detail", {{"productId", QString::number(id)}, {"skuProps", key}});
    };
    const QJsonObject exact = stockOf(first.value("skuProps").toString());
    EXPECT_EQ(exact.value("status").toInt(), 0);
    // A whole key's stock is the buyMax that the SKU list gives for that SKU.
    EXPECT_EQ(exact.value("result").toArray().first().toObject().value("buyMax"), first.value("buyMax"));

    // The first property chosen as in the first SKU, the rest left at 0.
    QStringList partial = first.value("skuProps").toString().split(';');
    int expected = 0;
    // Starting from index 1 keeps the first pair: "15:1501;13:1301;19:1901" becomes
    // "15:1501;13:0;19:0", and the expected stock is the sum of buyMax over every SKU whose key
    // starts with "15:1501;".
    for (qsizetype i = 1; i < partial.size(); ++i) partial[i] = partial[i].section(':', 0, 0) + ":0";
    for (const QJsonValue &sku : skuList) {
        // The ";" keeps a longer value id that merely begins the same way, such as "15:15010",
        // from being counted.
        if (sku.toObject().value("skuProps").toString().startsWith(partial.first() + ";"))
            expected += sku.toObject().value("buyMax").toInt();
    }
    EXPECT_EQ(stockOf(partial.join(';')).value("result").toArray().first().toObject().value("buyMax").toInt(),
              expected);

    // Each of these is refused with status 1 and an error text: a single pair where the product
    // has more properties, an empty key, and a key with no colon.
    for (const QString &wrong : {QString("1:1"), QString(), QString("x")}) {
        const QJsonObject refused = stockOf(wrong);
        EXPECT_EQ(refused.value("status").toInt(), 1) << wrong.toStdString();
        EXPECT_FALSE(refused.value("errorInfo").toString().isEmpty());
    }
}

// What the SKU lists say one may buy of a SKU is what a cart's add sells, whatever the flash sale, the
// stock and the shelf: more than none exactly when an add of one goes in.
TEST_F(ProductRoutesTest, ASkuListsStockToBuyExactlyWhenACartTakesOneOfIt)
{
    // A fixed clock, so that a flash sale restarted below runs over the same span on every run.
    store->setNow([] { return qint64(1'772'000'000'000); });
    const auto skuList = [this](qint64 productId) { return skus(productId).value("skuList").toArray(); };
    // Returns the key of the first SKU whose listed buyMax meets the predicate. If none does, it
    // records a non-fatal failure and returns an empty key, which the case loop then fails to
    // find.
    const auto skuWith = [&](qint64 productId, const std::function<bool(int)> &stock) {
        for (const QJsonValue &sku : skuList(productId)) {
            if (stock(sku.toObject().value("buyMax").toInt()))
                return sku.toObject().value("skuProps").toString();
        }
        ADD_FAILURE() << "no such SKU of " << productId;
        return QString();
    };
    const auto some = [](int left) { return left > 0; };
    // The two SKUs picked next are chosen while no sale runs, so their buyMax is the SKU's own
    // stock.
    store->restartFlashSale(0);
    const QString plain = skuWith(1051, some);
    const QString noneOfItsOwn = skuWith(1001, [](int left) { return left == 0; });

    // Each case names a product and key, says whether a flash sale runs, and may name a staff
    // route to post first. A case that gives nullptr for the staff route has nothing done first.
    const struct {
        const char *name;
        qint64 productId;
        QString skuProps;
        bool saleRuns;
        const char *staffPath;  // what the store's staff do first, if anything
        QJsonObject staffBody;
    } cases[] = {
        {"a flash sale's product whose allotment is gone",
         1076,
         "15:1501;13:1301;19:1901",
         true,
         nullptr,
         {}},
        {"the same SKU between sales, from its own stock",
         1076,
         "15:1501;13:1301;19:1901",
         false,
         nullptr,
         {}},
        {"a flash sale's product, from its allotment", 1026, skuWith(1026, some), true, nullptr, {}},
        {"a flash sale's SKU with no stock of its own", 1001, noneOfItsOwn, true, nullptr, {}},
        {"an ordinary SKU", 1051, plain, false, nullptr, {}},
        {"the same SKU once the staff counted it out",
         1051,
         plain,
         false,
         "/_store/goods/stock",
         {{"productId", 1051}, {"skuProps", plain}, {"stock", 0}}},
        {"a product taken off the shelf",
         1002,
         skuWith(1002, some),
         false,
         "/_store/goods/shelf",
         {{"productId", 1002}, {"onSale", false}}},
    };
    // Nothing is reset between cases: each one restarts the flash sale itself, but staff changes
    // and cart adds from earlier cases stay in the store.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        store->restartFlashSale(c.saleRuns ? 600 : 0);
        if (c.staffPath) {
            ASSERT_EQ(client->post(c.staffPath, c.staffBody).value("status").toInt(), 0);
        }
        // -1 means the key was not found in the list, and the ASSERT below catches that.
        int listed = -1;
        for (const QJsonValue &sku : skuList(c.productId)) {
            if (sku.toObject().value("skuProps").toString() == c.skuProps)
                listed = sku.toObject().value("buyMax").toInt();
        }
        ASSERT_GE(listed, 0) << c.skuProps.toStdString();
        const QJsonObject one =
            client->post("/order/sku/detail", {{"productId", c.productId}, {"skuProps", c.skuProps}});
        // The stock route for the exact key must agree with the list.
        EXPECT_EQ(one.value("result").toArray().first().toObject().value("buyMax").toInt(), listed);

        // The case name is sent as tokenContent, so each case adds to its cart under its own
        // device value.
        const QJsonObject added =
            client->postLines("/cart/order/add", {QJsonObject{{"token", ""},
                                                              {"userId", "0"},
                                                              {"tokenContent", c.name},
                                                              {"productId", c.productId},
                                                              {"skuProps", c.skuProps},
                                                              {"count", "1"},
                                                              {"isFlash", "0"}}});
        // Both sides are booleans: the add must succeed when the listed stock is above zero, and
        // fail when it is zero.
        EXPECT_EQ(added.value("status").toInt() == 0, listed > 0)
            << "listed " << listed << ", the add answered "
            << added.value("errorInfo").toString().toStdString();
    }
}

// Product 1001 has 200 reviews: pages 1 to 10 hold 20 each, page 11 is empty, and page 0 is
// refused.
TEST_F(ProductRoutesTest, ReviewsComePageByPageUntilAnEmptyPage)
{
    QSet<QString> pages;
    int total = 0;
    for (int page = 1; page <= 11; ++page) {
        const QJsonArray reviews =
            client
                ->post("/product/comment/v3",
                       {{"productId", 1001}, {"currentPage", QString::number(page)}, {"number", "20"}})
                .value("result")
                .toArray();
        EXPECT_EQ(reviews.size(), page <= 10 ? 20 : 0) << page;
        total += int(reviews.size());
        for (const QJsonValue &review : reviews) {
            const QJsonObject item = review.toObject();
            EXPECT_FALSE(item.value("content").toString().isEmpty());
            EXPECT_TRUE(item.value("createTime").isDouble());
            // A review carries at most six photos.
            EXPECT_LE(item.value("imageUrlArray").toArray().size(), 6);
        }
    }
    EXPECT_EQ(total, 200);
    const QJsonObject refused =
        client->post("/product/comment/v3", {{"productId", 1001}, {"currentPage", 0}});
    EXPECT_EQ(refused.value("status").toInt(), 1);
}

// An unknown product id gives status 0 with an empty product list, as if it were off the shelf. A
// non-numeric id and the SKU list of an unknown product are refused with status 1. The test then
// fetches the description page, the detail picture and the review photos from the store itself.
TEST_F(ProductRoutesTest, UnknownProductsAreOffTheShelfAndPagesAndPicturesAreServed)
{
    const QJsonObject gone = detail(99999);
    EXPECT_EQ(gone.value("status").toInt(), 0);
    EXPECT_TRUE(gone.value("productList").toArray().isEmpty());
    EXPECT_EQ(client->post("/product/detail/v3", {{"productId", "abc"}}).value("status").toInt(), 1);
    EXPECT_EQ(skus(99999).value("status").toInt(), 1);

    const QJsonObject reply = detail(1001);
    const QJsonObject product = reply.value("productList").toArray().first().toObject();
    // Only the URL's path is kept, so the request goes to this test's own server.
    const HttpAnswer page = client->call("GET", QUrl(product.value("descriptionUrl").toString()).path());
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains(product.value("title").toString().toUtf8()));
    EXPECT_EQ(client->call("GET", "/descriptions/99999.html").status, 404);
    // An unknown description gives 404, while the fallback page is served.
    EXPECT_EQ(client->call("GET", "/pages/no-description.html").status, 200);
    const QString written =
        detail(1126).value("productList").toArray().first().toObject().value("descriptionUrl").toString();
    // Product 1126 points at a page written for it rather than at a shared one.
    EXPECT_TRUE(written.endsWith("/pages/product-1126.html")) << "a page written for the product";

    const QJsonObject picture = reply.value("productDetailImagesList").toArray().first().toObject();
    const HttpAnswer jpeg = client->call("GET", QUrl(picture.value("imageUrl").toString()).path());
    // The served bytes must decode to an image of the width and height that the detail declares.
    EXPECT_EQ(QImage::fromData(jpeg.body).size(),
              QSize(picture.value("imageWidth").toInt(), picture.value("imageHeight").toInt()));
    for (const QJsonValue &review : reply.value("productCommentList").toArray()) {
        for (const QJsonValue &photo : review.toObject().value("imageUrlArray").toArray()) {
            const QString path = QUrl(photo.toString()).path();
            EXPECT_EQ(client->call("GET", path).status, 200);
            // Adding "!v1" to a photo path must serve the same bytes as the plain path.
            EXPECT_EQ(client->call("GET", path + "!v1").body, client->call("GET", path).body)
                << "the thumbnail";
        }
    }
}

}  // namespace

namespace {

// Likes made with a logged-in session. A forged token ends with status -6, and a request with
// neither a session nor a device value is refused with status 1. A like counts once however often
// it is sent, it is marked only for its own user, and cancelling it restores the count.
TEST_F(ProductRoutesTest, ALikeNeedsALiveSessionAndShowsInTheShoppersDetail)
{
    const QJsonObject login = client->post(
        "/login", {{"mobilephone", "13800138000"}, {"passwd", "ruva2024"}, {"tokenContent", "d"}});
    ASSERT_EQ(login.value("status").toInt(), 0);
    const QString token = login.value("result").toString();
    const QJsonValue userId = login.value("userId");
    // The last product of the store: not among the demo account's own likes.
    const QJsonArray lastPage =
        client->post("/recom/product", {{"currentPage", 10}, {"number", 20}}).value("result").toArray();
    // The last product of the last page, which the demo account has not liked.
    const qint64 productId = lastPage.last().toObject().value("productId").toInteger();
    const auto detailOf = [&](const QJsonValue &sessionToken) {
        return client
            ->post("/product/detail/v3",
                   {{"productId", productId}, {"userId", userId}, {"token", sessionToken}})
            .value("productList")
            .toArray()
            .first()
            .toObject();
    };
    // The count before this test's like, so that the checks below hold whatever the seed data
    // holds.
    const int before = detailOf(token).value("praiseCount").toInt();
    EXPECT_EQ(detailOf(token).value("isPraise").toInt(), 0);

    EXPECT_EQ(
        client->post("/product/praise", {{"productId", productId}, {"userId", userId}, {"token", "forged"}})
            .value("status")
            .toInt(),
        -6)
        << "a session that is not the store's has ended";
    const QJsonObject nobody = client->post("/product/praise", {{"productId", productId}, {"token", ""}});
    EXPECT_EQ(nobody.value("status").toInt(), 1) << "neither a session nor a device: no session to end";
    EXPECT_EQ(nobody.value("errorInfo").toString(), "缺少设备标识");
    // The same session body is reused for both likes and for the cancel.
    const QJsonObject session{{"productId", productId}, {"userId", userId}, {"token", token}};
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(client->post("/product/praise", session).value("status").toInt(), 0);
    EXPECT_EQ(detailOf(token).value("isPraise").toInt(), 1);
    EXPECT_EQ(detailOf(token).value("praiseCount").toInt(), before + 1) << "one like however often liked";
    // The same user id with an empty token is not that user's session, so nothing is marked.
    EXPECT_EQ(detailOf("").value("isPraise").toInt(), 0) << "another shopper does not like it";

    EXPECT_EQ(client->post("/product/praise/cancel", session).value("status").toInt(), 0);
    EXPECT_EQ(detailOf(token).value("isPraise").toInt(), 0);
    EXPECT_EQ(detailOf(token).value("praiseCount").toInt(), before);
    // Copies the session and swaps in an unknown product, which must be refused.
    QJsonObject unknown = session;
    unknown.insert("productId", 99999);
    EXPECT_EQ(client->post("/product/praise", unknown).value("status").toInt(), 1);
}

// A guest like is tied to the device value sent as tokenContent. Logging in from that device moves
// its likes to the account, and a product the account had already liked is not counted twice.
TEST_F(ProductRoutesTest, AShopperWhoIsNotLoggedInLikesAsTheDeviceUntilALoginFromIt)
{
    const QJsonArray lastPage =
        client->post("/recom/product", {{"currentPage", 10}, {"number", 20}}).value("result").toArray();
    // The last product is not among the demo account's likes.
    const qint64 product = lastPage.last().toObject().value("productId").toInteger();
    // Logs the demo account in from the named device and returns the token and user id to ask
    // with.
    const auto logInOn = [&](const char *device) {
        const QJsonObject login = client->post(
            "/login", {{"mobilephone", "13800138000"}, {"passwd", "ruva2024"}, {"tokenContent", device}});
        EXPECT_EQ(login.value("status").toInt(), 0);
        return QJsonObject{{"token", login.value("result")}, {"userId", login.value("userId")}};
    };
    // Takes the account by value so it can add the paging fields without changing the caller's
    // object.
    const auto accountLikes = [&](QJsonObject account) {
        account.insert("currentPage", "1");
        account.insert("number", "20");
        QList<qint64> ids;
        for (const QJsonValue &item : client->post("/praiseProducts/v3", account).value("result").toArray())
            ids.append(item["productId"].toInteger());
        return ids;
    };
    // Logs in from another device, so phone-a's guest likes are not merged yet.
    const QList<qint64> demoLikes = accountLikes(logInOn("elsewhere"));
    ASSERT_FALSE(demoLikes.isEmpty());
    ASSERT_FALSE(demoLikes.contains(product));
    // A product the account already likes, used to show that the merge counts it once.
    const qint64 demoLiked = demoLikes.first();
    const auto guest = [](const char *device, qint64 productId) {
        return QJsonObject{
            {"productId", productId}, {"token", ""}, {"userId", "0"}, {"tokenContent", device}};
    };
    const auto detailFor = [&](const char *device, qint64 productId) {
        return client->post("/product/detail/v3", guest(device, productId))
            .value("productList")[0]
            .toObject();
    };
    const auto likedOn = [&](const char *device) {
        QList<qint64> ids;
        const QJsonObject page = client->post("/praiseProducts/v3", {{"token", ""},
                                                                     {"userId", "0"},
                                                                     {"tokenContent", device},
                                                                     {"currentPage", "1"},
                                                                     {"number", "20"}});
        for (const QJsonValue &item : page.value("result").toArray())
            ids.append(item["productId"].toInteger());
        return ids;
    };
    const int productBefore = detailFor("phone-a", product).value("praiseCount").toInt();
    const int demoLikedBefore = detailFor("phone-a", demoLiked).value("praiseCount").toInt();

    // Likes product first and demoLiked second, so demoLiked is the newest like.
    for (const qint64 id : {product, demoLiked})
        EXPECT_EQ(client->post("/product/praise", guest("phone-a", id)).value("status").toInt(), 0);
    EXPECT_EQ(detailFor("phone-a", product).value("isPraise").toInt(), 1);
    EXPECT_EQ(detailFor("phone-b", product).value("isPraise").toInt(), 0) << "another device";
    EXPECT_EQ(detailFor("phone-b", product).value("praiseCount").toInt(), productBefore + 1);
    // Newest first, so the list is demoLiked, then product.
    EXPECT_EQ(likedOn("phone-a"), (QList<qint64>{demoLiked, product})) << "the newest like first";
    EXPECT_TRUE(likedOn("phone-b").isEmpty());

    // phone-b likes and then withdraws, so the count stays one above productBefore from phone-a's
    // like.
    for (const char *path : {"/product/praise", "/product/praise/cancel"})
        EXPECT_EQ(client->post(path, guest("phone-b", product)).value("status").toInt(), 0) << path;
    EXPECT_EQ(detailFor("phone-b", product).value("isPraise").toInt(), 0) << "withdrawn";
    EXPECT_EQ(detailFor("phone-b", product).value("praiseCount").toInt(), productBefore + 1);

    // The demo account logs in on the device: its likes become the account's, each counted once.
    QJsonObject asUser = logInOn("phone-a");
    EXPECT_TRUE(accountLikes(asUser).contains(product));
    asUser.insert("productId", product);
    EXPECT_EQ(client->post("/product/detail/v3", asUser).value("productList")[0]["isPraise"].toInt(), 1);
    EXPECT_TRUE(likedOn("phone-a").isEmpty()) << "the device keeps no likes of its own";
    // Merging does not add to the count.
    EXPECT_EQ(detailFor("phone-a", product).value("praiseCount").toInt(), productBefore + 1);
    EXPECT_EQ(detailFor("phone-a", demoLiked).value("praiseCount").toInt(), demoLikedBefore)
        << "the account liked it already";
}

}  // namespace
