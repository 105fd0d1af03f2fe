/*
 * Drives the shipped store over HTTP and checks what its replies hold: the home feed's lists and
 * key types, recommendation paging, JSON refusals of bad calls, the flash-sale cycle on a clock
 * the test sets, and startup refusals of broken data. The first four tests use LocalStoreTest's
 * running store. The data test builds its own copies of the shipped folder and expects
 * LocalStore::create to fail with an error that names the fault.
 */
#include "LocalStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "local-store/LocalStoreFixture.h"

namespace {

TEST_F(LocalStoreTest, HomeFeedSendsEveryListWithTheKeyTypesTheClientReads)
{
    const QString origin = store->origin();
    const QJsonObject feed =
        post(QStringLiteral("/home/v4"), {{"userId", "0"}, {"token", ""}, {"tokenContent", "t"}});
    expectKeys(feed,
               {{"status", Kind::Integer},
                {"currentTime", Kind::Integer},
                {"ISACTITY", Kind::Integer},
                {"actityImageUrl", Kind::Address},
                {"actityUrl", Kind::Address},
                {"freshProductImageUrl", Kind::Address},
                {"freshProductTitle", Kind::Text},
                {"freshProductRecommend", Kind::Text}},
               origin);
    EXPECT_EQ(feed.value("status").toInt(), 0);
    EXPECT_EQ(feed.value("ISACTITY").toInt(), 1);

    // Every routing case of a banner: report article, product report, report with nothing to open,
    // product, web page.
    QSet<QString> routings;
    const QJsonArray banners = feed.value("bannerList").toArray();
    for (const QJsonValue &value : banners) {
        const QJsonObject banner = value.toObject();
        expectKeys(banner,
                   {{"imageUrl", Kind::Address},
                    {"type", Kind::Integer},
                    {"relaId", Kind::Integer},
                    {"description", Kind::Text},
                    {"isDeleted", Kind::Integer},
                    {"newType", Kind::IntegerOrNull}},
                   origin);
        const int type = banner.value("type").toInt();
        if (type == 2) {
            // A type-2 banner carries its target as an address in description, under the store's
            // origin.
            EXPECT_TRUE(holds(banner.value("description"), Kind::Address, origin));
        }
        // Only shown banners count toward the routings. Type 0 becomes "0/" plus newType as text,
        // so a null newType gives "0/" and newType 1 gives "0/1"; other types give their number,
        // such as "2".
        if (banner.value("isDeleted").toInt() == 0)
            routings.insert(type == 0
                                ? QStringLiteral("0/%1").arg(banner.value("newType").toVariant().toString())
                                : QString::number(type));
    }
    // The shown banners must cover exactly these five routings. The size check below also counts
    // deleted banners, so it can exceed the number of routings.
    EXPECT_EQ(routings, (QSet<QString>{"0/", "0/0", "0/1", "1", "2"}));
    EXPECT_GE(banners.size(), 6);

    int shownCatalogs = 0;
    for (const QJsonValue &value : feed.value("catalogList").toArray()) {
        expectKeys(value.toObject(),
                   {{"catalogId", Kind::Text},
                    {"catalogName", Kind::Text},
                    {"imageUrl", Kind::Address},
                    {"isDeleted", Kind::Integer}},
                   origin);
        // The comparison adds 1 for each shown catalog and 0 for each deleted one.
        shownCatalogs += value.toObject().value("isDeleted").toInt() == 0;
    }
    EXPECT_EQ(shownCatalogs, 8);

    const qint64 now = feed.value("currentTime").toInteger();
    const QJsonArray flash = feed.value("freshProduct").toArray();
    ASSERT_FALSE(flash.isEmpty());
    for (const QJsonValue &value : flash) {
        expectKeys(value.toObject(),
                   {{"productId", Kind::Integer},
                    {"imageUrl", Kind::Address},
                    {"title", Kind::Text},
                    {"marketPrice", Kind::Price},
                    {"basePrice", Kind::Price},
                    {"flashPrice", Kind::Price},
                    {"buyMax", Kind::Text},
                    {"flashBuyMax", Kind::Integer},
                    {"flashEndTime", Kind::Integer},
                    {"unit", Kind::Text}},
                   origin);
    }
    // Both times come from the same reply, so the difference is the sale time left as the store
    // sees it.
    const qint64 left = flash.first().toObject().value("flashEndTime").toInteger() - now;
    EXPECT_GT(left, 60'000);  // milliseconds: a sale of a few minutes, not seconds or hours
    EXPECT_LE(left, 10 * 60'000);

    const QJsonArray themes = feed.value("recomThList").toArray();
    const QJsonArray zones = feed.value("thPriceList").toArray();
    ASSERT_EQ(themes.size(), 3);
    ASSERT_EQ(zones.size(), 3);
    // Themes and price zones are checked with the same keys, and each must carry exactly ten
    // product items. Zones must also have the price keys checked below.
    for (const QJsonArray &list : {themes, zones}) {
        for (const QJsonValue &value : list) {
            const QJsonObject theme = value.toObject();
            expectKeys(theme,
                       {{"themeId", Kind::Integer},
                        {"imageUrl", Kind::Address},
                        {"title", Kind::Text},
                        {"recommend", Kind::Text}},
                       origin);
            EXPECT_EQ(theme.value("productList").toArray().size(), 10);
            for (const QJsonValue &product : theme.value("productList").toArray())
                expectKeys(product.toObject(), productItemKeys, origin);
        }
    }
    for (const QJsonValue &zone : zones)
        expectKeys(zone.toObject(), {{"plusPrice", Kind::Price}, {"plusAddPrice", Kind::Price}}, origin);

    const QJsonArray firstPage = feed.value("productList").toArray();
    EXPECT_EQ(firstPage.size(), 20);
    for (const QJsonValue &product : firstPage) expectKeys(product.toObject(), productItemKeys, origin);
    // QJsonArray equality depends on order, so the feed's list must be page 1 of the
    // recommendations, item for item.
    EXPECT_EQ(firstPage,
              post("/recom/product", {{"currentPage", 1}, {"number", 20}}).value("result").toArray());
}

TEST_F(LocalStoreTest, RecommendationsPageThroughTwoHundredDistinctProducts)
{
    QSet<qint64> seen;
    // Pages 1 to 10 must each hold 20 items and page 11 must be empty. With 200 distinct ids, no
    // product repeats across pages.
    for (int page = 1; page <= 11; ++page) {
        const QJsonObject reply =
            post("/recom/product", {{"currentPage", page}, {"number", 20}, {"userId", "0"}});
        EXPECT_EQ(reply.value("status").toInt(), 0);
        const QJsonArray result = reply.value("result").toArray();
        EXPECT_EQ(result.size(), page <= 10 ? 20 : 0) << "page " << page;
        for (const QJsonValue &product : result)
            seen.insert(product.toObject().value("productId").toInteger());
    }
    EXPECT_EQ(seen.size(), 200);

    // Paging numbers may come as texts; a page that cannot be one is refused with a message.
    EXPECT_EQ(
        post("/recom/product", {{"currentPage", "3"}, {"number", "50"}}).value("result").toArray().size(),
        50);
    // The four bad calls are: a missing currentPage, page 0, a page text that is not a number, and
    // number 0. Each is checked by its JSON status, not by the HTTP status.
    for (const QJsonObject &bad :
         {QJsonObject{{"number", 20}}, QJsonObject{{"currentPage", 0}}, QJsonObject{{"currentPage", "二"}},
          QJsonObject{{"currentPage", 1}, {"number", 0}}}) {
        const QJsonObject reply = post("/recom/product", bad);
        EXPECT_EQ(reply.value("status").toInt(), 1);
        EXPECT_FALSE(reply.value("errorInfo").toString().isEmpty());
    }
}

TEST_F(LocalStoreTest, CallsTheStoreCannotTakeAreAnsweredWithJsonRefusals)
{
    struct Case {
        QByteArray method;
        QString path;
        QByteArray body;
        int httpStatus;
    };
    // The cases are: an unknown path, a missing image, a path that climbs out of the images
    // folder, the wrong method for a route, truncated JSON, a body of a million bytes and a query
    // of 4001 characters. Each must still be answered in JSON.
    for (const Case &c :
         {Case{"GET", "/no/such/path", {}, 404}, Case{"GET", "/images/none.png", {}, 404},
          Case{"GET", "/images/../home.json", {}, 404}, Case{"GET", "/home/v4", {}, 405},
          Case{"POST", "/recom/product", "{\"currentPage\":", 400},
          Case{"POST", "/setPsword", "{\"deviceId\": \"" + QByteArray(1'000'000, 'x') + "\"}", 400},
          Case{"GET", "/fresh/product?q=" + QString(4001, QLatin1Char('x')), {}, 400}}) {
        const HttpAnswer answer = call(c.method, c.path, c.body);
        EXPECT_EQ(answer.status, c.httpStatus) << c.path.toStdString();
        EXPECT_EQ(answer.contentType, "application/json");
        // The JSON status repeats the HTTP status, so a client that reads only the body still sees
        // the refusal.
        EXPECT_EQ(answer.json().value("status").toInt(), c.httpStatus);
        EXPECT_FALSE(answer.json().value("errorInfo").toString().isEmpty());
    }
}

// The sale the store reports now: its time left in milliseconds (0 or less while the store waits for
// the next sale).
qint64 saleLeft(const QJsonObject &reply)
{
    const QJsonArray products = reply.value("freshProduct").toArray();
    EXPECT_FALSE(products.isEmpty()) << "the sale is listed while it runs and while the store waits";
    // An empty list has already failed the check above; returning 0 lets the test go on to its
    // next checks.
    return products.isEmpty() ? 0
                              : products.first().toObject().value("flashEndTime").toInteger() -
                                    reply.value("currentTime").toInteger();
}

TEST_F(LocalStoreTest, FlashSalesRunInCyclesAndRestartOnRequest)
{
    qint64 now = 1'700'000'000'000;
    // The lambda captures now by reference, so each now += below moves the store's clock too.
    store->setNow([&now] { return now; });
    const auto clockLeft = [this] { return saleLeft(call("GET", "/fresh/product").json()); };
    constexpr qint64 length = 300'000;  // home.json: five minutes of sale, then a second's break

    // A sale of 0 seconds ends at the current time, so 0 ms are left. Tracing the cycle: 500 ms
    // later the reply reports -500 for the ended sale; after 1000 ms the break is over and a new
    // sale reports 300000.
    store->restartFlashSale(0);
    EXPECT_EQ(clockLeft(), 0) << "over at once";
    now += 500;
    EXPECT_EQ(clockLeft(), -500) << "the break after a sale reports the sale that ended";
    now += 500;
    EXPECT_EQ(clockLeft(), length) << "the next sale starts after the break";
    now += length;
    EXPECT_EQ(clockLeft(), 0);

    // A run left open for a day still finds a sale running or just over, never one long gone.
    now += (24 * 3600 + 7) * 1000;
    // The cycle lasts 301000 ms: 300000 of sale and 1000 of break. At any point a day later, the
    // time left is in the sale, (0, 300000], or in the break, (-1000, 0].
    const qint64 left = saleLeft(post("/home/v4"));
    EXPECT_GT(left, -1000);
    EXPECT_LE(left, length);

    // The restart takes seconds and reports milliseconds: 120 becomes 120000 ms left. A negative
    // length is refused with status 1.
    const QJsonObject restarted = post("/_store/flash/restart", {{"seconds", 120}});
    EXPECT_EQ(restarted.value("status").toInt(), 0);
    EXPECT_EQ(clockLeft(), 120'000);
    EXPECT_EQ(post("/_store/flash/restart", {{"seconds", -1}}).value("status").toInt(), 1);
}

TEST(LocalStoreData, BrokenDataIsRefusedWithAMessageThatNamesTheFault)
{
    const QDir shipped(LocalStore::shippedDataFolder());
    QFile homeFile(shipped.filePath("home.json"));
    ASSERT_TRUE(homeFile.open(QIODevice::ReadOnly));
    const QJsonObject home = QJsonDocument::fromJson(homeFile.readAll()).object();

    // The flash sale lists product 99999, so the error must name that id.
    QJsonObject unknownProduct = home;
    QJsonObject flashSale = home.value("flashSale").toObject();
    QJsonArray flashProducts = flashSale.value("products").toArray();
    flashProducts.append(QJsonObject{{"productId", 99999}, {"flashPrice", "1.00"}});
    flashSale.insert("products", flashProducts);
    unknownProduct.insert("flashSale", flashSale);
    QJsonObject missingPage = home;
    // The activity points at page "gone", which the copy's pages folder does not hold.
    missingPage.insert("activity", QJsonObject{{"ISACTITY", 1}, {"picture", "activity"}, {"page", "gone"}});
    QFile reportsFile(shipped.filePath("reports.json"));
    ASSERT_TRUE(reportsFile.open(QIODevice::ReadOnly));
    QJsonObject reportWithoutTitle = QJsonDocument::fromJson(reportsFile.readAll()).object();
    QJsonArray reports = reportWithoutTitle.value("reports").toArray();
    QJsonObject firstReport = reports.first().toObject();
    // The report's id is changed to 99998 so the error about the missing title can be matched to
    // this report.
    firstReport.insert("dailyId", 99998);
    firstReport.remove("title");
    reports.replace(0, firstReport);
    reportWithoutTitle.insert("reports", reports);

    struct Case {
        const char *file;
        QByteArray json;
        const char *expected;
    };
    // The first case writes unfinished JSON, so the error can only name the file.
    for (const Case &c : {Case{"home.json", "{\"banners\": [", "home.json"},
                          Case{"home.json", QJsonDocument(unknownProduct).toJson(), "99999"},
                          Case{"home.json", QJsonDocument(missingPage).toJson(), "gone"},
                          Case{"reports.json", QJsonDocument(reportWithoutTitle).toJson(), "99998"}}) {
        // Each case gets a fresh folder with the three JSON files and the pages copied, then
        // overwrites one file, so only one fault is present at a time.
        QTemporaryDir dir;
        for (const char *name : {"catalog.json", "home.json", "reports.json"})
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), dir.filePath(name)));
        ASSERT_TRUE(QDir(dir.path()).mkdir("pages"));
        for (const QString &page : QDir(shipped.filePath("pages")).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath("pages/" + page), dir.filePath("pages/" + page)));
        QFile file(dir.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.json);
        file.close();
        QString error;
        // Creation must fail with no store, and the error must contain the id, page or file name
        // of its case.
        EXPECT_EQ(LocalStore::create(dir.path(), &error), nullptr);
        EXPECT_TRUE(error.contains(QLatin1String(c.expected))) << error.toStdString();
    }
}

}  // namespace
