/*
 * Checks, through the store's HTTP calls, how many pieces of a SKU a shopper may hold in a cart
 * line and order. The cart listing must mark exactly the lines that the quote and the order
 * refuse, giving the same reason, and simultaneous calls must stay within the flash sale's limit
 * per shopper. The helpers build cart lines, set each SKU's stock and the sale's allotment through
 * staff calls, turn a cart listing back into order lines, and send raw requests from separate
 * loopback addresses at once. Each table case starts in a new sale with an emptied cart. It then
 * fills the cart, changes the store, and compares the listing, the quote and the order.
 */
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <vector>

#include "local-store/OrderStoreFixture.h"
#include "local-store/RawConnection.h"
#include "state/StateDatabase.h"

namespace {

// Goods of the shipped catalogue: 1021 sells at its SKUs' own prices; 1026 is in the flash sale, five a
// shopper.
constexpr qint64 kPlain = 1021;
constexpr qint64 kFlash = 1026;
// The expected refusals and the counts of accepted concurrent calls are compared with this limit
// for kFlash.
constexpr int kFlashPerShopper = 5;

// How many of a SKU a shopper may hold in a cart line and order, seen from every call that applies it:
// the cart marks a line (status 3) exactly when the order of it would be refused, and says why as the
// order does.
class LineLimitTest : public OrderStoreFixture {
protected:
    // A cart line of `count` of the SKU for the shopper of `keys` (the demo shopper's by default).
    QJsonObject cartLine(qint64 productId, const QString &skuProps, int count, QJsonObject keys = {})
    {
        // An empty object stands for the demo shopper; callers pass an anonymous device's keys to
        // fill that device's cart instead.
        if (keys.isEmpty()) keys = demoKeys();
        keys.insert("productId", QString::number(productId));
        keys.insert("skuProps", skuProps);
        keys.insert("count", QString::number(count));
        // Lines are sent as not flash even for kFlash, yet the flash cases still expect the limit
        // per shopper to apply to them.
        keys.insert("isFlash", "0");
        return keys;
    }
    QJsonObject demoKeys() const
    {
        return {{"token", demo.token}, {"userId", QString::number(demo.userId)}, {"tokenContent", "device"}};
    }
    void addToCart(qint64 productId, const QString &skuProps, int count, const QJsonObject &keys = {})
    {
        const QJsonObject added =
            client->postLines("/cart/order/add", {cartLine(productId, skuProps, count, keys)});
        // ASSERT returns only from this helper; the case loop wraps fill() in
        // ASSERT_NO_FATAL_FAILURE, so a refused add still stops the test.
        ASSERT_EQ(added["status"].toInt(), 0) << added["errorInfo"].toString().toStdString();
    }
    QJsonObject cart() { return client->post("/cart/order/list", demoKeys()); }

    // The SKUs of the product, each with `stock` of its own (and the sale's allotment at `allotment`).
    std::vector<Sku> stocked(qint64 productId, int stock, int allotment = 30)
    {
        std::vector<Sku> skus;
        for (const QJsonValue &value :
             client->post("/order/sku", {{"productId", productId}})["skuList"].toArray()) {
            // Each SKU is recorded with the stock that the next line gives it, in the order
            // /order/sku lists them.
            skus.push_back({value["skuProps"].toString(), value["marketPrice"].toString(), stock});
            setStock(productId, skus.back().skuProps, stock);
        }
        // The allotment is set per product, with no skuProps, after every SKU's own stock; some
        // cases lower it later to test it apart from that stock.
        staff("/_store/goods/stock", {{"productId", productId}, {"flash", true}, {"stock", allotment}});
        return skus;
    }
    void setStock(qint64 productId, const QString &skuProps, int stock)
    {
        staff("/_store/goods/stock", {{"productId", productId}, {"skuProps", skuProps}, {"stock", stock}});
    }

    // The cart's lines as order lines, as they stand in `cart` (newest first); `checkout`: only those the
    // cart's checkout takes, valid and selected.
    QJsonArray orderLines(const QJsonObject &cart, bool checkout)
    {
        QJsonArray lines;
        for (const QJsonValue &item : cart["result"].toArray()) {
            // Checkout drops a marked line (status not 0) and an unselected one (isEnabled not 1);
            // with checkout false, marked lines are kept so their refusal can be checked.
            if (checkout && (item["status"].toInt() != 0 || item["isEnabled"].toInt() != 1)) continue;
            // Only the skuProps of the Sku matters here; its price is left empty and its stock
            // zero.
            QJsonObject sent = line(item["productId"].toInteger(), {item["skuProps"].toString(), {}, 0},
                                    item["count"].toInt());
            // The cart reports isFlash as a number, while order lines carry it as text.
            sent["isFlash"] = QString::number(item["isFlash"].toInt());
            lines.append(sent);
        }
        return lines;
    }

    // The answers to calls of `path` with these bodies, each sent at once from an address of its own.
    std::vector<QJsonObject> atOnce(const QByteArray &path, const std::vector<QJsonArray> &bodies)
    {
        std::vector<std::unique_ptr<RawConnection>> callers;
        for (size_t i = 0; i < bodies.size(); ++i)
            callers.push_back(std::make_unique<RawConnection>(
                store->port(), QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i))));
        for (size_t i = 0; i < bodies.size(); ++i) {
            const QByteArray body = QJsonDocument(bodies[i]).toJson(QJsonDocument::Compact);
            // Connection: close lets readUntilClosed end at the end of the answer; Content-Length
            // is the byte size of the compact JSON.
            callers[i]->send(requestHead("POST", path, store->port(),
                                         "Content-Type: application/json\r\nConnection: close\r\n"
                                         "Content-Length: " +
                                             QByteArray::number(body.size()) + "\r\n") +
                             body);
        }
        std::vector<QJsonObject> answers;
        for (const auto &caller : callers) {
            // Answers are read in sending order, though the server may finish them in any order,
            // since every request is already sent.
            const QByteArray answer = caller->readUntilClosed();
            // The JSON body starts four bytes past the start of the first blank line.
            answers.push_back(QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object());
        }
        return answers;
    }

    void emptyCart()
    {
        QJsonArray all;
        for (const QJsonValue &item : cart()["result"].toArray())
            all.append(cartLine(item["productId"].toInteger(), item["skuProps"].toString(), 1));
        if (!all.isEmpty()) client->postLines("/cart/order/delete", all);
    }
};

TEST_F(LineLimitTest, TheCartMarksTheLinesAnOrderWouldRefuseAndBothSayWhy)
{
    const struct {
        const char *name;
        std::function<void()> fill;  // puts the cart's lines and then changes the store
        std::vector<int> statuses;   // of the cart's lines, oldest first
        QString refusal;             // of an order of all of them; empty: made
    } cases[] = {
        {"a line exactly at its SKU's stock",
         [&] { addToCart(kPlain, stocked(kPlain, 3)[0].skuProps, 3); },
         {0},
         {}},
        {"a line one past its SKU's stock",
         [&] {
             const QString sku = stocked(kPlain, 3)[0].skuProps;
             addToCart(kPlain, sku, 3);
             // The stock falls to 2 after the line of 3 was accepted, so the line is marked and
             // the refusal allows 2.
             setStock(kPlain, sku, 2);
         },
         {3},
         "库存不足，最多可购买2件"},
        {"a flash line exactly at the limit per shopper",
         [&] { addToCart(kFlash, stocked(kFlash, 20)[0].skuProps, kFlashPerShopper); },
         {0},
         {}},
        {"a flash line one past the limit with what an earlier order bought",
         [&] {
             const std::vector<Sku> skus = stocked(kFlash, 20);
             addToCart(kFlash, skus[0].skuProps, kFlashPerShopper);
             // One piece of the other SKU, ordered as flash, counts toward the same limit: the
             // refusal leaves 4 for this SKU, so the 5 in the cart are one too many.
             QJsonObject bought = line(kFlash, skus[1]);
             bought["isFlash"] = "1";
             const QJsonObject made = client->postLines("/order/add", {bought});
             ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
         },
         {3},
         "闪购商品每人限购5件，此规格最多可购买4件"},
        {"two SKUs of one flash product, each at the limit, joined at a login",
         [&] {
             const std::vector<Sku> skus = stocked(kFlash, 20);
             addToCart(kFlash, skus[0].skuProps, kFlashPerShopper);
             const QJsonObject device{{"token", ""}, {"userId", "0"}, {"tokenContent", "device-b"}};
             // Logging in with this tokenContent joins the device's line into the demo cart; the
             // older line stays valid while the joined one, which would take the product past 5,
             // is marked.
             addToCart(kFlash, skus[1].skuProps, kFlashPerShopper, device);
             const QJsonObject loggedIn =
                 client->post("/login", {{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                         {"passwd", QString::fromLatin1(Accounts::kDemoPassword)},
                                         {"tokenContent", "device-b"},
                                         {"level", "2"}});
             ASSERT_EQ(loggedIn["status"].toInt(), 0);
             // Later calls use the token that this login issued.
             demo.token = loggedIn["result"].toString();
         },
         {0, 3},
         "闪购商品每人限购5件，您已达到限购数量"},
        {"the sale's allotment below the SKU's own stock",
         [&] {
             addToCart(kFlash, stocked(kFlash, 20)[0].skuProps, 3);
             // The allotment drops from 30 to 2 while the SKU keeps 20, so the sale's allotment
             // bounds the line.
             staff("/_store/goods/stock", {{"productId", kFlash}, {"flash", true}, {"stock", 2}});
         },
         {3},
         "库存不足，最多可购买2件"},
        {"the SKU's own stock below the sale's allotment",
         [&] {
             const QString sku = stocked(kFlash, 20)[0].skuProps;
             addToCart(kFlash, sku, 3);
             // Here the SKU's own stock of 2, below the allotment of 30, is the bound.
             setStock(kFlash, sku, 2);
         },
         {3},
         "库存不足，最多可购买2件"},
        {"a line of 198 kept from a store that joined lines past the limit",
         [&] {
             const QString sku = stocked(kPlain, 500)[0].skuProps;
             addToCart(kPlain, sku, 1);
             QString error;
             // The count of 198 is written straight into the state database, in the row whose
             // owner is "user:" and the demo shopper's id.
             const auto state = StateDatabase::open(stateDir.path(), false, &error);
             ASSERT_TRUE(state) << error.toStdString();
             ASSERT_TRUE(state->execute("UPDATE cart_lines SET count = 198 WHERE owner = ?",
                                        {"user:" + QString::number(demo.userId)}));
         },
         {3},
         "每种商品最多可购买99件"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs in a new sale with an empty cart, so earlier cases' orders and lines do
        // not count against the limit.
        advance(1);
        store->restartFlashSale(3600);  // a sale of its own, in which the shopper bought nothing yet
        emptyCart();
        // A failed ASSERT inside fill ends the whole test here, not only the case.
        ASSERT_NO_FATAL_FAILURE(c.fill());

        const QJsonObject listed = cart();
        std::vector<int> statuses;
        for (const QJsonValue &item : listed["result"].toArray()) statuses.push_back(item["status"].toInt());
        // The listing is newest first; reversing it matches the table's oldest-first statuses.
        std::reverse(statuses.begin(), statuses.end());
        EXPECT_EQ(statuses, c.statuses);

        // Every line, marked ones too, is quoted and ordered; the retry below reuses this same
        // listing.
        const QJsonArray all = orderLines(listed, false);
        const QJsonObject priced = client->postLines("/order/postprice", all);
        const QJsonObject made = create(all);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(priced["status"].toInt(), 0) << priced["errorInfo"].toString().toStdString();
            EXPECT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
            continue;
        }
        // Both calls answer these refusals with status -88, and only the end of errorInfo is
        // compared.
        EXPECT_EQ(priced["status"].toInt(), -88) << "the checkout's quote";
        EXPECT_TRUE(priced["errorInfo"].toString().endsWith(c.refusal))
            << priced["errorInfo"].toString().toStdString();
        EXPECT_EQ(made["status"].toInt(), -88);
        EXPECT_TRUE(made["errorInfo"].toString().endsWith(c.refusal))
            << made["errorInfo"].toString().toStdString();
        // Ordering only the lines the listing shows as valid must succeed; in the login case that
        // is the older line, and a lone marked line leaves nothing to order.
        const QJsonArray taken = orderLines(listed, true);
        if (!taken.isEmpty()) {
            EXPECT_EQ(create(taken)["status"].toInt(), 0) << "the lines the cart shows valid are ordered";
        }
    }
}

// Orders and adds of one shopper that arrive at once, from many addresses, are held to the sale's limit
// together: one after another, each sees what the others took.
TEST_F(LineLimitTest, TheFlashLimitHoldsForCallsThatArriveAtOnce)
{
    // Each SKU holds 20 and the sale's allotment is 30, so only the limit of 5 per shopper can
    // stop the 8 calls.
    const std::vector<Sku> skus = stocked(kFlash, 20);
    const auto flashLines = [&](const std::function<QJsonObject(const Sku &)> &lineOf) {
        std::vector<QJsonArray> bodies;
        // The 8 one-piece lines alternate between two SKUs, so the limit counts across the
        // product's SKUs, not per SKU.
        for (int i = 0; i < 8; ++i) {
            QJsonObject one = lineOf(skus[size_t(i) % 2]);
            one["isFlash"] = "1";
            bodies.push_back({one});
        }
        return bodies;
    };
    const auto accepted = [](const std::vector<QJsonObject> &answers) {
        return std::count_if(answers.begin(), answers.end(),
                             [](const QJsonObject &answer) { return answer["status"].toInt() == 0; });
    };

    const QJsonObject device{{"token", ""}, {"userId", "0"}, {"tokenContent", "device-b"}};
    // Eight simultaneous adds of one piece to the anonymous device's cart must leave exactly 5
    // accepted and 5 pieces in that cart.
    const std::vector<QJsonObject> added =
        atOnce("/cart/order/add",
               flashLines([&](const Sku &sku) { return cartLine(kFlash, sku.skuProps, 1, device); }));
    EXPECT_EQ(accepted(added), kFlashPerShopper) << "pieces in the device's cart";
    EXPECT_EQ(client->post("/cart/order/list", device)["productCounts"].toInt(), kFlashPerShopper);

    // The demo shopper then orders one piece in each of 8 simultaneous calls, and exactly 5 orders
    // must be made.
    const std::vector<QJsonObject> made =
        atOnce("/order/add/v3", flashLines([&](const Sku &sku) { return line(kFlash, sku); }));
    EXPECT_EQ(accepted(made), kFlashPerShopper) << "orders of one piece";
}

}  // namespace
