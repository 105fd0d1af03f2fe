/*
 * Drives the store's order routes end to end through its HTTP client and checks the order life
 * cycle, pricing, stock and access rules as a shopper and the store's staff see them. Each test
 * builds on a fixture that starts a store and a signed-in demo shopper, and offers helpers to
 * quote, create, pay and inspect orders. Staff routes under /_store change stock, ship orders, set
 * states or deadlines, and advance() moves the store's clock. An order's state is read as
 * orderType: 0 unpaid, 1 paid, 2 received, 3 reviewed, 6 invalid. A refusal is read from its
 * status number and a non-empty errorInfo.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <functional>
#include <vector>

#include "local-store/Crowd.h"
#include "local-store/OrderStoreFixture.h"
#include "support/PictureBytes.h"

namespace {

// Adds list, id, review and stock helpers on top of the store fixture, so the tests below can
// state each step in one line.
class OrderStoreTest : public OrderStoreFixture {
protected:
    // Reads one page of an order list through the fixture's call; a missing or non-array result
    // comes back as an empty array, so an empty page and a refused request look alike here.
    QJsonArray list(const QString &path, int page = 1, int size = 20)
    {
        // The page goes as text and the size as a number, so both forms of a paging field get
        // exercised.
        return call(path, {{"currentPage", QString::number(page)}, {"number", size}})["result"].toArray();
    }

    // Keeps the list's order, so a test can compare it with an expected newest-first sequence.
    static QStringList ids(const QJsonArray &items)
    {
        // idText turns each orderId value into the text form the other helpers take.
        QStringList ids;
        for (const QJsonValue &item : items) ids.append(idText(item.toObject()["orderId"]));
        return ids;
    }

    // Posts a multipart review whose files all go under the imageUrl field. The item comes from a
    // list entry and supplies productId and skuHash, and the level is always 4.
    QJsonObject review(const QString &orderId, const QJsonObject &item, const QList<QByteArray> &photos,
                       const QString &content = "很好穿，下次还买")
    {
        // The session fields go in the form itself, next to the files.
        return client->upload("/product/comment/add/v3",
                              {{"token", demo.token},
                               {"userId", QString::number(demo.userId)},
                               {"orderId", orderId},
                               {"productId", item["productId"]},
                               {"skuHash", item["skuHash"]},
                               {"content", content},
                               {"level", "4"}},
                              "imageUrl", photos);
    }

    // What is left of the product's SKU, as the product page tells it.
    int left(qint64 productId, const QString &skuProps)
    {
        // Scans the product's SKU list and returns the buyMax of the first SKU whose skuProps
        // matches.
        for (const QJsonValue &value :
             client->post("/order/sku", {{"productId", productId}})["skuList"].toArray()) {
            if (value.toObject()["skuProps"].toString() == skuProps)
                return value.toObject()["buyMax"].toInt();
        }
        // -1 when no SKU matches, so a missing SKU can never pass a check that expects a count of
        // 0 or more.
        return -1;
    }
};

// Follows one order through every state the client shows, from unpaid through paid, shipped,
// received and reviewed to deleted.
TEST_F(OrderStoreTest, AnOrderGoesFromPaymentToReviewAndTheReviewShowsOnTheProductPage)
{
    const Sku chosen = sku(1021);
    const QJsonObject made = create({line(1021, chosen)});
    // ASSERT stops the test here, printing the store's reason, since every later step needs the
    // order.
    ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
    const QString id = idText(made["orderId"]);
    EXPECT_EQ(made["orderSn"].toString().size(), 20) << "as long as payment carries";

    QJsonObject shown = detail(id);
    EXPECT_EQ(shown["orderType"].toInt(), 0);
    // Goods plus 10 of freight, to two decimals: a SKU priced 59.00 must show 69.00.
    EXPECT_EQ(shown["orderAllprice"].toString(), QString::number(chosen.price.toDouble() + 10, 'f', 2))
        << "goods and freight";
    EXPECT_EQ(shown["address"].toArray().at(0).toObject()["mobilephone"].toString(),
              QString::fromLatin1(Accounts::kDemoPhone));
    EXPECT_EQ(ids(list("/order/list/wpay")), QStringList{id});
    EXPECT_EQ(call("/listProfile/v3")["wpayOrderCounts"].toInt(), 1);

    ASSERT_EQ(pay(id), "success");
    EXPECT_EQ(orderType(id), 1);
    EXPECT_EQ(ids(list("/order/list/wait")), QStringList{id});
    // -22 is the answer while no parcel code exists yet.
    EXPECT_EQ(call("/order/wuliu", {{"orderId", id}})["status"].toInt(), -22) << "not shipped yet";

    // The staff name the order by the 订单号 the client shows, the end of its number; less is no name.
    const QString shownNumber = made["orderSn"].toString().right(12);
    EXPECT_EQ(client->post("/_store/order/ship", {{"orderSn", shownNumber.right(8)}})["status"].toInt(), 1);
    staff("/_store/order/ship", {{"orderSn", shownNumber}, {"parcelCode", "SF1234567890"}});
    // The newest notice is read with a page size of 1.
    const QJsonObject news =
        call("/listNotice", {{"currentPage", "1"}, {"number", "1"}})["result"][0].toObject();
    EXPECT_EQ(news["type"].toInt(), 22) << "parcel news, opening the order's trace";
    // soruceId is the key as the store spells it.
    EXPECT_EQ(idText(news["soruceId"]), id);
    EXPECT_TRUE(news["content"].toString().contains("SF1234567890"));
    const QJsonObject waiting = list("/order/list/wait").at(0).toObject();
    EXPECT_EQ(waiting["tmsCode"].toString(), "SF1234567890");
    EXPECT_EQ(waiting["tmsComName"].toString(), "顺丰速运");
    EXPECT_EQ(call("/order/wuliu", {{"orderId", id}})["result"].toObject()["data"].toArray().size(), 1);
    // After nine hours the trace grows from one entry to three.
    advance(9 * 3600);
    const QJsonArray trace = call("/order/wuliu", {{"orderId", id}})["result"].toObject()["data"].toArray();
    ASSERT_EQ(trace.size(), 3) << "the parcel moves on with the clock";
    EXPECT_TRUE(trace.at(0).toObject()["context"].toString().contains("正在发往")) << "newest first";

    // Receiving moves the order to 2 and puts a signed-for entry at the head of the trace.
    ASSERT_EQ(call("/order/receive", {{"orderId", id}, {"payType", "alipay"}})["status"].toInt(), 0);
    EXPECT_EQ(orderType(id), 2);
    EXPECT_TRUE(call("/order/wuliu", {{"orderId", id}})["result"]
                    .toObject()["data"]
                    .toArray()
                    .at(0)
                    .toObject()["context"]
                    .toString()
                    .startsWith("快件已签收"));
    // Each entry of this list is one order's array of items, so at(0).at(0) is the first item of
    // the only order.
    const QJsonArray awaitingReview = list("/order/list/wcom/ios");
    ASSERT_EQ(awaitingReview.size(), 1);
    const QJsonObject item = awaitingReview.at(0).toArray().at(0).toObject();

    const QByteArray photo = pictureBytes(Qt::red);
    // One review covers the order's only item, so the order moves to 3 and leaves the awaiting
    // list for the reviewed one.
    const QJsonObject reviewed = review(id, item, {photo});
    ASSERT_EQ(reviewed["status"].toInt(), 0) << reviewed["errorInfo"].toString().toStdString();
    EXPECT_EQ(orderType(id), 3) << "every item reviewed";
    EXPECT_TRUE(list("/order/list/wcom/ios").isEmpty());
    EXPECT_EQ(list("/order/list/hcom/ios").at(0).toArray().at(0).toObject()["level"].toInt(), 4);

    // The product's reviews come newest first, so the one just posted is at index 0.
    const QJsonObject newest =
        client
            ->post("/product/comment/v3", {{"productId", 1021}, {"currentPage", 1}, {"number", 20}})["result"]
            .toArray()
            .at(0)
            .toObject();
    EXPECT_EQ(newest["content"].toString(), "很好穿，下次还买");
    EXPECT_EQ(newest["level"].toInt(), 4);
    // Only the path is kept, so the photo is fetched from this store whatever host the URL names.
    const QString photoPath = QUrl(newest["imageUrlArray"].toArray().at(0).toString()).path();
    const HttpAnswer served = client->call("GET", photoPath);
    EXPECT_TRUE(samePicture(served.body, photo));
    // The content type is set from the bytes served, not from what the upload declared.
    EXPECT_EQ(served.contentType, "image/png") << "what it is, whatever the upload claimed";
    // The list of reviews shows the photo's thumbnail, its address with a style after it.
    const HttpAnswer thumbnail = client->call("GET", photoPath + "!v1");
    EXPECT_EQ(thumbnail.status, 200);
    EXPECT_TRUE(samePicture(thumbnail.body, photo));

    // A reviewed order may be deleted; afterwards it is gone from the list and its detail answers
    // status 1.
    ASSERT_EQ(call("/order/delete", {{"orderId", id}})["status"].toInt(), 0);
    EXPECT_TRUE(list("/order/list").isEmpty());
    EXPECT_EQ(detail(id)["status"].toInt(), 1);
}

TEST_F(OrderStoreTest, StepsOutOfTurnAreRefusedAndChangeNothing)
{
    // Sets up one order in each of three states: unpaid (0), paid (1) and reviewed (3).
    const QString unpaid = order(1002);
    const QString paid = order(1021);
    ASSERT_EQ(pay(paid), "success");
    const QString received = receivedOrder(1051);
    const QJsonObject receivedItem = list("/order/list/wcom/ios").at(0).toArray().at(0).toObject();
    ASSERT_EQ(review(received, receivedItem, {})["status"].toInt(), 0);

    // Each case names a step the order's state forbids, together with the state the order must
    // still be in afterwards.
    const struct {
        const char *name;
        QString path;
        QString orderId;
        int typeBefore;
    } cases[] = {
        {"cancel a paid order", "/order/cancel", paid, 1},
        {"receive an order not shipped", "/order/receive", paid, 1},
        {"receive an unpaid order", "/order/receive", unpaid, 0},
        {"delete an order under way", "/order/delete", paid, 1},
        {"delete an unpaid order", "/order/delete", unpaid, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each refusal must give status 1 and a reason, and leave orderType as it was.
        const QJsonObject refused = call(c.path, {{"orderId", c.orderId}});
        EXPECT_EQ(refused["status"].toInt(), 1);
        EXPECT_FALSE(refused["errorInfo"].toString().isEmpty());
        EXPECT_EQ(orderType(c.orderId), c.typeBefore);
    }
    // The same item cannot be reviewed twice.
    EXPECT_EQ(review(received, receivedItem, {})["errorInfo"].toString(), "该商品已评价");
    const QJsonObject unpaidItem = detail(unpaid)["result"].toArray().at(0).toObject();
    // The unpaid order's item comes from its detail, since it is on no awaiting-review list.
    EXPECT_EQ(review(unpaid, unpaidItem, {})["errorInfo"].toString(), "确认收货后才能评价");
    // Preparing a payment for an order already paid is refused.
    EXPECT_EQ(prepare(paid)["errorInfo"].toString(), "订单已支付");

    // Only the unpaid order may be cancelled; it becomes invalid (6), and preparing a payment for
    // it is then refused.
    ASSERT_EQ(call("/order/cancel", {{"orderId", unpaid}})["status"].toInt(), 0);
    EXPECT_EQ(orderType(unpaid), 6);
    EXPECT_EQ(prepare(unpaid)["errorInfo"].toString(), "订单已失效，请重新下单");
}

TEST_F(OrderStoreTest, TheStorePricesOrdersWhateverTheClientSends)
{
    const Sku chosen = sku(1021);
    QJsonObject claimed = line(1021, chosen, 2);
    // The claimed total, freight and add-on flag are all ignored by the quote.
    claimed["allPrice"] = "0.01";
    claimed["postPrice"] = "0";
    claimed["plusType"] = "1";
    const QJsonObject priced = client->postLines("/order/postprice", {claimed});
    ASSERT_EQ(priced["status"].toInt(), 0);
    // Two pieces plus 10 of freight; a SKU at 59.00 gives 128.00.
    const QString total = QString::number(chosen.price.toDouble() * 2 + 10, 'f', 2);
    EXPECT_EQ(priced["result"].toArray().at(0).toObject()["allPrice"].toString(), total);
    EXPECT_EQ(priced["result"].toArray().at(0).toObject()["postPrice"].toString(), "10.00");
    EXPECT_EQ(priced["orderAllprice"].toString(), total);
    // The client's plusType of 1 is not taken up.
    EXPECT_EQ(priced["plusType"].toInt(), 0);

    // An order at a price the shopper was not shown is not made.
    const QJsonObject refused = create({claimed});
    EXPECT_EQ(refused["status"].toInt(), -801);
    EXPECT_TRUE(list("/order/list").isEmpty());

    // Once allPrice equals the quoted total, the same line makes an order.
    claimed["allPrice"] = total;
    const QString id = idText(create({claimed})["orderId"]);
    // The client's amount of "1" is ignored; the charge carries the store's own amount.
    QJsonObject prepared =
        client->postLines("/order/paypre", {QJsonObject{{"token", demo.token},
                                                        {"userId", QString::number(demo.userId)},
                                                        {"orderId", id},
                                                        {"channel", "wx"},
                                                        {"amount", "1"}}});
    ASSERT_EQ(prepared["status"].toInt(), 0);
    QJsonObject charge = prepared["charge"].toObject();
    // Yuan to fen, rounded: 128.00 becomes 12800.
    EXPECT_EQ(charge["amount"].toInteger(), qRound64(total.toDouble() * 100)) << "the store's amount, in fen";
    EXPECT_EQ(charge["channel"].toString(), "wx");
    // order_no is the first 20 characters of the order's number.
    EXPECT_EQ(charge["order_no"].toString(), detail(id)["orderSn"].toString().left(20));

    // The pay screen names the order by its number alone.
    const QJsonObject bySn =
        client->postLines("/order/paypre", {QJsonObject{{"token", demo.token},
                                                        {"userId", QString::number(demo.userId)},
                                                        {"orderSn", detail(id)["orderSn"]},
                                                        {"channel", "alipay"}}});
    EXPECT_EQ(bySn["charge"].toObject()["amount"], charge["amount"]);

    // A payment report whose amount differs from the charge is refused and leaves the order
    // unpaid; the true charge marks it paid.
    QJsonObject tampered = charge;
    tampered["amount"] = 1;
    EXPECT_EQ(report(tampered, "success")["status"].toInt(), 1) << "a report must match its charge";
    EXPECT_EQ(orderType(id), 0);
    EXPECT_EQ(report(charge, "success")["result"].toString(), "success");
    EXPECT_EQ(orderType(id), 1);
}

// The client sends a line's total as text, but a JSON number is read too: to the nearest fen, so that a
// total of 38.8 yuan, which no binary number holds exactly, is 3880 fen; a negative one is no price.
TEST_F(OrderStoreTest, ALineTotalSentAsANumberIsReadToTheNearestFen)
{
    // 28.80 yuan and 10 of freight: 38.80 a line of one.
    start(editedData([](QJsonObject &product) { product["marketPrice"] = "28.80"; }, 1021));
    // Takes a 28.80 SKU with at least two left, so that after the first case's order takes one
    // piece, the later cases still fail on price and not on stock; the last match wins.
    Sku chosen;
    for (const QJsonValue &value : client->post("/order/sku", {{"productId", 1021}})["skuList"].toArray()) {
        const QJsonObject item = value.toObject();
        if (item["marketPrice"].toString() == "28.80" && item["buyMax"].toInt() >= 2)
            chosen = {item["skuProps"].toString(), "28.80", item["buyMax"].toInt()};
    }
    // Fails at once if no such SKU exists.
    ASSERT_FALSE(chosen.skuProps.isEmpty());
    const struct {
        const char *name;
        double allPrice;
        int status;
    } cases[] = {{"the total", 38.8, 0}, {"a fen less", 38.79, -801}, {"the total, negative", -38.8, -801}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject sent = line(1021, chosen);
        // Stored as a JSON double rather than as text.
        sent["allPrice"] = c.allPrice;
        const QJsonObject made = create({sent});
        EXPECT_EQ(made["status"].toInt(), c.status) << made["errorInfo"].toString().toStdString();
    }
}

TEST_F(OrderStoreTest, ARepeatedRequestIdGetsTheFirstOrdersAndTakesStockOnce)
{
    const Sku chosen = sku(1021, 2);
    QJsonObject purchase = line(1021, chosen, 2);
    // The same requestId sent twice must return the first answer unchanged, leave one order, and
    // take the two pieces once.
    purchase["requestId"] = "9f3c2a7e-tap";
    const QJsonObject first = create({purchase});
    ASSERT_EQ(first["status"].toInt(), 0);
    const QJsonObject again = create({purchase});
    EXPECT_EQ(again, first);
    EXPECT_EQ(list("/order/list").size(), 1);
    EXPECT_EQ(left(1021, chosen.skuProps), chosen.stock - 2);

    // A new requestId is a new purchase and makes a second order.
    purchase["requestId"] = "another-purchase";
    EXPECT_NE(idText(create({purchase})["orderId"]), idText(first["orderId"]));
    EXPECT_EQ(list("/order/list").size(), 2);
}

TEST_F(OrderStoreTest, ConcurrentOrdersTakeTheStockThereIsAndATappedPurchaseOnce)
{
    const Sku chosen = sku(1021);
    // Five pieces for eighteen concurrent requests.
    staff("/_store/goods/stock", {{"productId", 1021}, {"skuProps", chosen.skuProps}, {"stock", 5}});
    // Crowd posts raw line arrays to the full URL; each line carries its own session fields.
    const QString address = store->origin() + "/order/add/v3";
    Crowd buyers;
    // Twelve single-piece buyers, plus six taps of one purchase that share a requestId.
    for (int i = 0; i < 12; ++i) buyers.post(address, QJsonDocument(QJsonArray{line(1021, chosen)}));
    QJsonObject purchase = line(1021, chosen);
    purchase["requestId"] = "one-purchase-tapped-often";
    Crowd taps;
    for (int i = 0; i < 6; ++i) taps.post(address, QJsonDocument(QJsonArray{purchase}));
    // Both crowds must answer within 15 seconds each.
    ASSERT_TRUE(buyers.waitForAll(15'000) && taps.waitForAll(15'000));

    int made = 0;
    for (const QJsonObject &answer : buyers.answers()) made += answer["status"].toInt() == 0 ? 1 : 0;
    QStringList tapped;
    for (const QJsonObject &answer : taps.answers()) {
        if (answer["status"].toInt() == 0) tapped.append(idText(answer["orderId"]));
    }
    // Every successful tap must name the same order, leaving at most one id.
    tapped.removeDuplicates();
    EXPECT_LE(tapped.size(), 1) << "every tap of one purchase gets the same order";
    // Successes from buyers plus the one tapped order equal the stock: for example 4 and 1, or 5
    // and 0 if the taps lost every race.
    EXPECT_EQ(made + tapped.size(), 5) << "each piece sold once";
    EXPECT_EQ(list("/order/list").size(), 5);
    EXPECT_EQ(left(1021, chosen.skuProps), 0);
}

TEST_F(OrderStoreTest, AnotherShoppersOrderReadsAsNotThere)
{
    const QString mine = order(1021);
    // A second shopper with its own session.
    const Shopper other = signUp("13912345678");
    for (const char *path : {"/order/detail", "/order/cancel", "/order/wuliu", "/order/delete"}) {
        SCOPED_TRACE(path);
        // Each route answers as if the order did not exist, rather than saying it belongs to
        // someone else.
        EXPECT_EQ(call(path, {{"orderId", mine}}, &other)["errorInfo"].toString(), "订单不存在");
    }
    EXPECT_EQ(prepare(mine, "alipay", &other)["errorInfo"].toString(), "订单不存在");
    EXPECT_TRUE(
        call("/order/list", {{"currentPage", "1"}, {"number", 20}}, &other)["result"].toArray().isEmpty());
    // The other shopper's cancel attempt left the order unpaid.
    EXPECT_EQ(orderType(mine), 0);

    // Another shopper's token paired with the demo userId is refused as -6; a request with no
    // session at all gets -6 too.
    const QJsonObject forged =
        client->post("/order/detail",
                     {{"token", other.token}, {"userId", QString::number(demo.userId)}, {"orderId", mine}});
    EXPECT_EQ(forged["status"].toInt(), -6) << "a userId that is not the session's";
    EXPECT_EQ(client->post("/order/list", {{"currentPage", "1"}})["status"].toInt(), -6);
    // The all-orders list asks for the trace with the token alone.
    EXPECT_EQ(client->post("/order/wuliu", {{"token", demo.token}, {"orderId", mine}})["status"].toInt(),
              -22);
}

TEST_F(OrderStoreTest, ListsArePagedNewestFirst)
{
    QStringList made;
    // Twenty-three orders a minute apart; prepending keeps made newest first.
    for (int i = 0; i < 23; ++i) {
        made.prepend(order(1002));
        advance(60);
    }
    // With size 20: page 1 holds the 20 newest, page 2 the 3 oldest, and page 3 is empty. With
    // size 10, page 2 is made[10..19].
    EXPECT_EQ(ids(list("/order/list", 1)), made.mid(0, 20));
    EXPECT_EQ(ids(list("/order/list", 2)), made.mid(20));
    EXPECT_TRUE(list("/order/list", 3).isEmpty());
    EXPECT_EQ(ids(list("/order/list", 2, 10)), made.mid(10, 10));
    // Page 0, a non-numeric page, size 0 and size 101 are each refused with status 1.
    for (const QJsonObject &bad : {QJsonObject{{"currentPage", "0"}}, QJsonObject{{"currentPage", "x"}},
                                   QJsonObject{{"currentPage", "1"}, {"number", 0}},
                                   QJsonObject{{"currentPage", "1"}, {"number", 101}}})
        EXPECT_EQ(call("/order/list", bad)["status"].toInt(), 1);

    // The lists by state, and the invalid count beside the unpaid ones.
    ASSERT_EQ(call("/order/cancel", {{"orderId", made[0]}})["status"].toInt(), 0);
    // The second newest is paid and the newest cancelled, leaving 21 unpaid.
    ASSERT_EQ(pay(made[1]), "success");
    EXPECT_EQ(ids(list("/order/list/lose")), QStringList{made[0]});
    EXPECT_EQ(ids(list("/order/list/wait")), QStringList{made[1]});
    // A full first page of 20 of those 21, with the one invalid order counted beside it.
    const QJsonObject unpaid = call("/order/list/wpay", {{"currentPage", "1"}, {"number", "20"}});
    EXPECT_EQ(unpaid["result"].toArray().size(), 20);
    EXPECT_EQ(unpaid["loseOrderCounts"].toInt(), 1);
}

TEST_F(OrderStoreTest, CreationRefusalsFollowTheStoresData)
{
    const Sku chosen = sku(1021);
    // Each case's lambda may change store state before building its line, so it runs inside the
    // loop under its trace.
    const struct {
        const char *name;
        std::function<QJsonObject()> line;
        int status;
    } cases[] = {
        {"more than is left",
         [&] {
             // Stock is cut to 1 and two pieces are asked for. The stock stays 1 for every later
             // case, which the final check relies on.
             staff("/_store/goods/stock", {{"productId", 1021}, {"skuProps", chosen.skuProps}, {"stock", 1}});
             return line(1021, chosen, 2);
         },
         -88},
        {"a SKU the product does not have",
         [&] {
             // skuProps the product does not list.
             return line(1021, Sku{"11:9999", "59.00", 1});
         },
         -88},
        {"a product the store does not sell", [&] { return line(4242, chosen); }, -88},
        {"the flash price after the sale",
         [&] {
             // Restarting the sale with 0 seconds leaves the flash price unavailable, hence -802.
             store->restartFlashSale(0);
             QJsonObject flash = line(1126, sku(1126));
             flash["isFlash"] = "1";
             return flash;
         },
         -802},
        {"an old price",
         [&] {
             QJsonObject stale = line(1021, chosen);
             // 49.00 is not the quoted total, so the line is refused as a price.
             stale["allPrice"] = "49.00";
             return stale;
         },
         -801},
        {"a total that is no amount",
         [&] {
             QJsonObject unreadable = line(1021, chosen);
             // A total that is not a number is refused as a price too, not as bad input.
             unreadable["allPrice"] = "59元";
             return unreadable;
         },
         -801},
        {"a device id longer than any device's",
         [&] {
             QJsonObject device = line(1021, chosen);
             // 201 characters, one past a limit of 200.
             device["deviceId"] = QString(201, QLatin1Char('x'));
             return device;
         },
         1},
        {"no address",
         [&] {
             QJsonObject nowhere = line(1021, chosen);
             // An addressId the shopper has no address under.
             nowhere["addressId"] = "999";
             return nowhere;
         },
         1},
        {"no count", [&] { return line(1021, chosen, 0); }, 1},
        {"a note too long",
         [&] {
             QJsonObject note = line(1021, chosen);
             // A note of 201 characters, one past the limit of 200.
             note["description"] = QString(201, QChar(u'好'));
             return note;
         },
         1},
        {"no session",
         [&] {
             QJsonObject anonymous = line(1021, chosen);
             // An empty token counts as no session.
             anonymous["token"] = "";
             return anonymous;
         },
         -6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // c.line() runs here, so any staff call a case makes happens just before its own create.
        const QJsonObject refused = create({c.line()});
        EXPECT_EQ(refused["status"].toInt(), c.status);
        EXPECT_FALSE(refused["errorInfo"].toString().isEmpty());
        // Puts the flash sale back for an hour after every case, since only the flash case ends
        // it.
        store->restartFlashSale(3600);
    }
    // 1 is the stock the first case set, so no refused line took any.
    EXPECT_TRUE(list("/order/list").isEmpty()) << "no refusal made an order";
    EXPECT_EQ(left(1021, chosen.skuProps), 1) << "nor took stock";
}

// An order is made whole or not at all: a later line short of stock gives back what the earlier took.
TEST_F(OrderStoreTest, AnOrderRefusedForALaterLinesStockLeavesTheEarlierLinesStock)
{
    const Sku first = sku(1002);
    const Sku later = sku(1021);
    staff("/_store/goods/stock", {{"productId", 1002}, {"skuProps", first.skuProps}, {"stock", 5}});
    staff("/_store/goods/stock", {{"productId", 1021}, {"skuProps", later.skuProps}, {"stock", 1}});
    // Two of five pieces are available for the first line; the second asks two of one and fails
    // with -88, so the first line's two must be returned.
    const QJsonObject refused = create({line(1002, first, 2), line(1021, later, 2)});
    EXPECT_EQ(refused["status"].toInt(), -88);
    EXPECT_EQ(left(1002, first.skuProps), 5);
    EXPECT_EQ(left(1021, later.skuProps), 1);
    EXPECT_TRUE(list("/order/list").isEmpty());
}

TEST_F(OrderStoreTest, AShopperBuysNoMoreAtTheFlashPriceThanTheSaleAllowsWhateverTheOrders)
{
    // 1001 in the flash sale: five a shopper.
    std::vector<Sku> skus;
    // Only skuProps is used, so price and stock stay blank.
    for (const QJsonValue &value : client->post("/order/sku", {{"productId", 1001}})["skuList"].toArray())
        skus.push_back({value.toObject()["skuProps"].toString(), {}, 0});
    ASSERT_GE(skus.size(), 2u);
    // Twenty pieces each, so stock is never the reason for a refusal below.
    for (const Sku &each : {skus[0], skus[1]})
        staff("/_store/goods/stock", {{"productId", 1001}, {"skuProps", each.skuProps}, {"stock", 20}});
    const auto atFlashPrice = [&](int count, const Sku &chosen) {
        QJsonObject flash = line(1001, chosen, count);
        flash["isFlash"] = "1";
        return flash;
    };
    const auto buy = [&](const QJsonArray &lines) { return create(lines)["status"].toInt(); };

    // Six at the flash price is over the per-shopper limit of five.
    const QJsonObject six = create({atFlashPrice(6, skus[0])});
    EXPECT_EQ(six["status"].toInt(), -88);
    EXPECT_TRUE(six["errorInfo"].toString().endsWith("：闪购商品每人限购5件"));
    // The limit counts across SKUs of one product: 3 + 3 is over.
    EXPECT_EQ(buy({atFlashPrice(3, skus[0]), atFlashPrice(3, skus[1])}), -88) << "two SKUs of one product";
    const QJsonObject five = create({atFlashPrice(5, skus[0])});
    ASSERT_EQ(five["status"].toInt(), 0);
    // Five already ordered, so even one more is over.
    EXPECT_EQ(buy({atFlashPrice(1, skus[1])}), -88) << "with the five of an earlier order";
    // Without isFlash the line is at the SKU's own price and no limit applies.
    EXPECT_EQ(buy({line(1001, skus[1], 6)}), 0) << "at its own price there is no such limit";

    // Cancelling frees the five, so five more go through; paying that order still counts against
    // the limit.
    ASSERT_EQ(call("/order/cancel", {{"orderId", idText(five["orderId"])}})["status"].toInt(), 0);
    const QJsonObject again = create({atFlashPrice(5, skus[1])});
    EXPECT_EQ(again["status"].toInt(), 0) << "a cancelled order counts for nothing";
    ASSERT_EQ(pay(idText(again["orderId"])), "success");
    EXPECT_EQ(buy({atFlashPrice(1, skus[0])}), -88) << "nor does paying make room";

    // One second later a new sale begins, and its limit starts afresh.
    advance(1);
    store->restartFlashSale(3600);
    EXPECT_EQ(buy({atFlashPrice(5, skus[0])}), 0) << "the next sale";
}

// A product of the flash sale ordered at its SKU's own price (isFlash 0) is priced and sold so: from the
// SKU's own stock, which bounds the sale's lines too; a refusal names the goods and how many are left.
TEST_F(OrderStoreTest, ASaleProductsSkuSellsNoMoreThanItsOwnStockAndTheRefusalSaysSo)
{
    // The sale product's first SKU, priced 59.00, cut to one piece.
    const QJsonObject first = client->post("/order/sku", {{"productId", 1001}})["skuList"][0].toObject();
    const Sku chosen{first["skuProps"].toString(), first["marketPrice"].toString(), 0};
    ASSERT_EQ(chosen.price, "59.00");
    staff("/_store/goods/stock", {{"productId", 1001}, {"skuProps", chosen.skuProps}, {"stock", 1}});
    // The SKU list reports the SKU's own stock, not the sale's.
    EXPECT_EQ(left(1001, chosen.skuProps), 1) << "the SKU list tells the SKU's own stock, below the sale's";
    const QString title =
        client->post("/product/detail/v3", {{"productId", 1001}})["productList"][0]["title"].toString();

    // Both prices draw on the SKU's stock of one, so two pieces are refused with the title and the
    // count left.
    const struct {
        const char *name;
        const char *isFlash;
    } cases[] = {{"at its own price", "0"}, {"at the flash price", "1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject two = line(1001, chosen, 2);
        two["isFlash"] = c.isFlash;
        const QJsonObject refused = create({two});
        EXPECT_EQ(refused["status"].toInt(), -88);
        EXPECT_EQ(refused["errorInfo"].toString(), title + "：库存不足，最多可购买1件");
    }

    // The quote refuses it alike. With stock at 2 it prices 2 × 59.00 + 10 = 128.00, the SKU's own
    // price, and the order is made.
    const QJsonObject priced = client->postLines("/order/postprice", {line(1001, chosen, 2)});
    ASSERT_EQ(priced["status"].toInt(), -88) << "the quote refuses it alike";
    staff("/_store/goods/stock", {{"productId", 1001}, {"skuProps", chosen.skuProps}, {"stock", 2}});
    const QJsonObject quote = client->postLines("/order/postprice", {line(1001, chosen, 2)});
    ASSERT_EQ(quote["status"].toInt(), 0) << quote["errorInfo"].toString().toStdString();
    EXPECT_EQ(quote["orderAllprice"].toString(), "128.00") << "two at 59.00 and the postage: its own price";
    EXPECT_EQ(create({line(1001, chosen, 2)})["status"].toInt(), 0);
}

TEST_F(OrderStoreTest, UnpaidOrdersExpireOnTheStoresClockAndGiveTheirStockBack)
{
    // Unpaid orders now expire after 600 seconds.
    staff("/_store/orders/deadline", {{"seconds", 600}});
    const Sku chosen = sku(1021, 3);
    const QString id = order(1021, 3);
    EXPECT_EQ(left(1021, chosen.skuProps), chosen.stock - 3);
    // At 599 seconds the order is still unpaid; at 600 it is invalid, so the deadline itself
    // counts as past.
    advance(599);
    EXPECT_EQ(orderType(id), 0);
    advance(1);
    EXPECT_EQ(orderType(id), 6);
    EXPECT_EQ(ids(list("/order/list/lose")), QStringList{id});
    EXPECT_EQ(prepare(id)["errorInfo"].toString(), "订单已失效，请重新下单");
    // Expiry returns the three pieces.
    EXPECT_EQ(left(1021, chosen.skuProps), chosen.stock) << "the stock is back";

    const QString another = order(1002);
    // The staff expire route, called right after the order is made, reports one expired order and
    // invalidates it; an invalid order can then be deleted.
    EXPECT_EQ(client->post("/_store/orders/expire", {})["expired"].toInt(), 1);
    EXPECT_EQ(orderType(another), 6);
    EXPECT_EQ(call("/order/delete", {{"orderId", another}})["status"].toInt(), 0);
}

TEST_F(OrderStoreTest, GoodsOfTwoVendorsMakeTwoOrdersThatOneChargePays)
{
    // 1032 (vendor 3) and 1128 (vendor 4) both carry the add-on offer: 20 off from 100.
    const QJsonArray lines{line(1032, sku(1032)), line(1128, sku(1128))};
    // Together the two lines reach the 100 threshold, so the quote gives 20.00 off and sets
    // plusType 1.
    const QJsonObject priced = client->postLines("/order/postprice", lines);
    EXPECT_EQ(priced["orderPlusPrice"].toString(), "20.00");
    EXPECT_EQ(priced["plusType"].toInt(), 1);
    const QJsonObject made = create(lines);
    ASSERT_EQ(made["status"].toInt(), 0);
    // One order per vendor, returned as ids joined by a colon.
    const QStringList orders = made["orderId"].toString().split(':');
    ASSERT_EQ(orders.size(), 2);
    // The orders' totals in fen must add up to the quoted total, discount included.
    qint64 paysInFen = 0;
    for (const QString &id : orders)
        paysInFen += qRound64(detail(id)["orderAllprice"].toString().toDouble() * 100);
    EXPECT_EQ(paysInFen, qRound64(priced["orderAllprice"].toString().toDouble() * 100));

    // The joined ids yield one charge for the sum, and one successful report marks both orders
    // paid.
    const QJsonObject prepared = prepare(made["orderId"].toString());
    EXPECT_EQ(prepared["charge"].toObject()["amount"].toInteger(), paysInFen);
    ASSERT_EQ(report(prepared["charge"].toObject(), "success")["result"].toString(), "success");
    for (const QString &id : orders) EXPECT_EQ(orderType(id), 1);
}

TEST_F(OrderStoreTest, ReviewsTakeOnlyPicturesAndAtMostFour)
{
    const QString id = receivedOrder(1021);
    const QJsonObject item = list("/order/list/wcom/ios").at(0).toArray().at(0).toObject();
    const QByteArray photo = pictureBytes(Qt::blue);
    // Five photos, a non-picture upload, and 201 characters of content are each refused with
    // status 1, and the order stays received.
    EXPECT_EQ(review(id, item, {photo, photo, photo, photo, photo})["status"].toInt(), 1);
    EXPECT_EQ(review(id, item, {"<script>alert(1)</script>"})["status"].toInt(), 1);
    EXPECT_EQ(review(id, item, {photo}, QString(201, QChar(u'好')))["status"].toInt(), 1);
    EXPECT_EQ(orderType(id), 2) << "nothing refused was kept";

    // The form without photos sends one empty part.
    ASSERT_EQ(review(id, item, {QByteArray()})["status"].toInt(), 0);
    // The review sent with one empty part is stored with no image URLs.
    const QJsonObject newest =
        client->post("/product/comment/v3", {{"productId", 1021}, {"currentPage", 1}})["result"]
            .toArray()
            .at(0)
            .toObject();
    EXPECT_TRUE(newest["imageUrlArray"].toArray().isEmpty());
}

TEST_F(OrderStoreTest, APerOrderReviewIsTextOnlyAndTheOrderCompletesWithItsLastItem)
{
    // 1021 and 1036 come from one vendor: one order of two lines.
    const QJsonObject made = create({line(1021, sku(1021)), line(1036, sku(1036))});
    const QString id = idText(made["orderId"]);
    ASSERT_EQ(pay(id), "success");
    // Staff set the order received directly, skipping shipping.
    staff("/_store/order/state", {{"orderId", id}, {"state", "received"}});
    const QJsonArray items = list("/order/list/wcom/ios").at(0).toArray();
    ASSERT_EQ(items.size(), 2);

    // The older route takes text only, with no photos and no level.
    const auto reviewText = [&](const QJsonObject &item, const QString &content) {
        return call("/product/comment/add", {{"orderId", id},
                                             {"productId", item["productId"]},
                                             {"skuHash", item["skuHash"]},
                                             {"content", content}});
    };
    // Empty content is refused with the 1-to-200 character rule.
    EXPECT_EQ(reviewText(items.at(0).toObject(), "")["errorInfo"].toString(), "评论应在1到200个字之间");
    ASSERT_EQ(reviewText(items.at(0).toObject(), "质量不错")["status"].toInt(), 0);
    // One item reviewed leaves the order at 2 with one item still waiting; the second review
    // completes it at 3.
    EXPECT_EQ(orderType(id), 2) << "one item still waits";
    EXPECT_EQ(list("/order/list/wcom/ios").at(0).toArray().size(), 1);
    ASSERT_EQ(reviewText(items.at(1).toObject(), "补水效果好")["status"].toInt(), 0);
    EXPECT_EQ(orderType(id), 3);
    const QJsonArray reviewed = list("/order/list/hcom/ios").at(0).toArray();
    ASSERT_EQ(reviewed.size(), 2);
    // No level was sent, so the stored level is 0.
    EXPECT_EQ(reviewed.at(0).toObject()["level"].toInt(), 0) << "no stars were given";
}

}  // namespace
