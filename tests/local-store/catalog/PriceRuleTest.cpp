#include "catalog/PriceRule.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/foundation/Money.h"

#include "LocalStore.h"
#include "catalog/Offers.h"
#include "local-store/OrderStoreFixture.h"

namespace {

// An amount of a reply, in yuan as a text or a number.
qint64 fenOf(const QJsonValue &yuan)
{
    const std::optional<platform::Money> money = yuan.isString()
                                                     ? platform::Money::ofYuanText(yuan.toString())
                                                     : platform::Money::ofYuanNumber(yuan.toDouble());
    EXPECT_TRUE(money) << "no amount: " << QJsonDocument(QJsonArray{yuan}).toJson().toStdString();
    return money ? money->fen() : -1;
}

// The add-on offer (满100减20) counts the goods of the offer alone, from its threshold on.
TEST(PriceRuleEdges, TheAddOnOfferCountsTheGoodsOfTheOfferFromItsThresholdOn)
{
    const struct {
        const char *name;
        std::vector<PriceRule::Line> lines;
        qint64 discountFen;
    } cases[] = {
        {"goods of the offer exactly at the threshold", {{5000, 2, 1000, true}}, 2000},
        {"one fen below it", {{9999, 1, 0, true}}, 0},
        {"below it by the goods, over it with their postage", {{9500, 1, 1000, true}}, 0},
        {"over it by goods without the offer", {{6000, 1, 0, true}, {6000, 1, 0, false}}, 0},
        {"goods of the offer in several lines", {{3000, 1, 1000, true}, {3500, 2, 0, true}}, 2000},
        {"twice the threshold takes the discount once", {{20000, 1, 0, true}}, 2000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PriceRule::Totals totals = PriceRule::totals(c.lines);
        EXPECT_EQ(totals.discountFen, c.discountFen);
        qint64 goodsAndPost = 0;
        for (const PriceRule::Line &line : c.lines) goodsAndPost += line.totalFen();
        EXPECT_EQ(totals.payFen(), goodsAndPost - c.discountFen);
    }
}

// The orders of one purchase share its discount in proportion to their goods of the offer, in whole
// fen that add up to it; a paid order keeps its share, and the others never get more than the offer
// gives what the purchase holds, nor more than their own goods of the offer.
TEST(PriceRuleEdges, TheOrdersOfAPurchaseShareItsDiscountOnce)
{
    using Part = PriceRule::Part;
    const struct {
        const char *name;
        std::vector<Part> parts;
        std::vector<qint64> shares;
    } cases[] = {
        {"two orders, the remainder to the last", {{1990, {}}, {34900, {}}}, {107, 1893}},
        {"three orders, each rounded down and carried on",
         {{3333, {}}, {3333, {}}, {3334, {}}},
         {666, 667, 667}},
        {"an order without goods of the offer", {{0, {}}, {10000, {}}}, {0, 2000}},
        {"a purchase one fen below the threshold", {{5000, {}}, {4999, {}}}, {0, 0}},
        {"a paid order keeps its share, the other takes the rest", {{5000, 500}, {5000, {}}}, {500, 1500}},
        {"a paid order that took the whole discount", {{5000, 2000}, {5000, {}}}, {2000, 0}},
        {"a paid order's share of a purchase that fell below the threshold",
         {{5000, 1000}, {4000, {}}},
         {1000, 0}},
        {"no share above its order's goods of the offer", {{9950, 0}, {50, {}}}, {0, 50}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PriceRule::shares(c.parts), c.shares);
    }
}

// The cart, /order/postprice and the orders price the same goods alike: a line costs its goods and its
// own postage (free for goods of 99 yuan and more, 10 yuan a line below), the add-on offer takes 20 off
// once its goods come to 100, and the orders a purchase is split into (one per vendor) charge together
// what the cart showed.
class PriceRuleTest : public OrderStoreFixture {
protected:
    struct Goods {
        qint64 productId;
        QString price;  // of the SKU to choose; empty: any SKU (a flash sale sells them at one price)
        int count;
    };

    // A SKU of the product at `price` with `count` to buy.
    QString skuOf(const Goods &goods)
    {
        for (const QJsonValue &value :
             client->post("/order/sku", {{"productId", goods.productId}})["skuList"].toArray()) {
            const QJsonObject sku = value.toObject();
            if ((goods.price.isEmpty() || sku["marketPrice"].toString() == goods.price) &&
                sku["buyMax"].toInt() >= goods.count)
                return sku["skuProps"].toString();
        }
        ADD_FAILURE() << "no SKU of " << goods.productId << " at " << goods.price.toStdString();
        return {};
    }

    QJsonObject addToCart(const QJsonArray &added)
    {
        const QJsonObject answer = client->postLines("/cart/order/add", added);
        EXPECT_EQ(answer["status"].toInt(), 0) << answer["errorInfo"].toString().toStdString();
        return answer;
    }

    // The lines of the cart as the server cart's checkout sends them to be priced and ordered.
    QJsonArray checkoutLines(const QJsonObject &cart)
    {
        QJsonArray lines;
        for (const QJsonValue &value : cart["result"].toArray()) {
            const QJsonObject item = value.toObject();
            const qint64 count = item["count"].toInteger();
            const qint64 totalFen =
                platform::Money::ofYuanText(item["postPrice"].toString())->fen() +
                platform::Money::ofYuanText(item["marketPrice"].toString())->fen() * count;
            QJsonObject sent =
                line(item["productId"].toInteger(), {item["skuProps"].toString(), {}, 0}, int(count));
            sent["isFlash"] = QString::number(item["isFlash"].toInt());
            sent["postPrice"] = item["postPrice"];
            sent["allPrice"] = platform::Money::ofFen(totalFen).yuan();
            sent["vendorId"] = QString::number(item["vendorId"].toInteger());
            lines.append(sent);
        }
        return lines;
    }

    // What one stage of a purchase says it costs.
    struct Stage {
        const char *name;
        qint64 postFen = 0;
        qint64 discountFen = 0;
        qint64 payFen = 0;
    };
    // A purchase of `added`, put in the empty cart and ordered from it, as each stage prices it: the
    // cart's totals, /order/postprice, the orders made and the charge that pays them (which tells only
    // what it charges).
    std::vector<Stage> purchase(const QJsonArray &added)
    {
        const QJsonObject cart = addToCart(added);
        EXPECT_EQ(cart["result"].toArray().size(), added.size());
        std::vector<Stage> stages{{"购物车", fenOf(cart["orderPostprice"]), fenOf(cart["orderPlusPrice"]),
                                   fenOf(cart["orderAllprice"])}};

        const QJsonArray lines = checkoutLines(cart);
        const QJsonObject priced = client->postLines("/order/postprice", lines);
        EXPECT_EQ(priced["status"].toInt(), 0) << priced["errorInfo"].toString().toStdString();
        Stage pricing{"确认订单", 0, fenOf(priced["orderPlusPrice"]), fenOf(priced["orderAllprice"])};
        for (const QJsonValue &line : priced["result"].toArray()) pricing.postFen += fenOf(line["postPrice"]);
        stages.push_back(pricing);

        const QJsonObject made = create(lines);
        EXPECT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
        Stage orders{"订单"};
        for (const QString &id : idText(made["orderId"]).split(':')) {
            const QJsonObject order = detail(id);
            orders.postFen += fenOf(order["orderPostprice"]);
            orders.discountFen += fenOf(order["orderPlusPrice"]);
            orders.payFen += fenOf(order["orderAllprice"]);
        }
        stages.push_back(orders);
        EXPECT_TRUE(call("/cart/order/list")["result"].toArray().isEmpty()) << "the goods left the cart";

        const QJsonObject prepared = prepare(idText(made["orderId"]));
        EXPECT_EQ(prepared["status"].toInt(), 0) << prepared["errorInfo"].toString().toStdString();
        stages.push_back(
            {"支付", orders.postFen, orders.discountFen, prepared["charge"]["amount"].toInteger()});
        return stages;
    }

    // Expects every stage of the purchase of `added` to price it at `postFen`, `discountFen` and `payFen`.
    void expectPricedAlike(const QJsonArray &added, qint64 postFen, qint64 discountFen, qint64 payFen)
    {
        for (const Stage &stage : purchase(added)) {
            SCOPED_TRACE(stage.name);
            EXPECT_EQ(stage.postFen, postFen) << "运费";
            EXPECT_EQ(stage.discountFen, discountFen) << "满减";
            EXPECT_EQ(stage.payFen, payFen) << "合计";
        }
    }
};

TEST_F(PriceRuleTest, TheCartShowsWhatThePricingAndTheOrdersCharge)
{
    const struct {
        const char *name;
        std::vector<Goods> goods;
        qint64 postFen;
        qint64 discountFen;
        qint64 payFen;
    } cases[] = {
        {"two goods under the free-postage line, of two vendors",
         {{1027, "69.00", 1}, {1078, "19.90", 1}},
         2000,
         0,
         10890},
        {"two SKUs of one good under the line, in one order",
         {{1078, "19.90", 1}, {1078, "29.90", 1}},
         2000,
         0,
         6980},
        {"three pieces in one line pay its postage once", {{1078, "19.90", 3}}, 1000, 0, 6970},
        {"goods over and under the line, of one vendor",
         {{1002, "189.00", 1}, {1027, "69.00", 1}},
         1000,
         0,
         26800},
        {"flash goods at their sale price beside goods under the line",
         {{1026, {}, 1}, {1027, "69.00", 1}},
         2000,
         0,
         12890},
        {"the add-on offer over goods of two vendors",
         {{1176, "399.00", 1}, {1068, "45.00", 1}},
         1000,
         2000,
         43400},
        {"goods of the offer exactly at its threshold, of two vendors",
         {{1120, "55.00", 1}, {1124, "45.00", 1}},
         2000,
         2000,
         10000},
        {"goods of the offer below its threshold, over it with their postage",
         {{1120, "45.00", 1}, {1124, "45.00", 1}},
         2000,
         0,
         11000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonArray added;
        for (const Goods &goods : c.goods)
            added.append(line(goods.productId, {skuOf(goods), {}, 0}, goods.count));
        expectPricedAlike(added, c.postFen, c.discountFen, c.payFen);
    }
}

// Every offer the store's own words make is one its price rule applies. The words are its data files
// (the home feed with its banners and zones, the pages they open, the reports), a new account's
// messages and every product's page. A promise of "满X减Y" takes Y off goods worth X of those the
// product pages mark with the offer (or, said of 全场, of any goods), from the cart to the charge; a
// price zone promises its offer for each of its goods. Any other kind of offer is one the store does not
// price, and fails here until it does.
TEST_F(PriceRuleTest, EveryOfferTheStoresWordsMakeIsPricedFromTheCartToTheCharge)
{
    struct Words {
        QString where;
        QString text;
    };
    std::vector<Words> words;
    const QString data = LocalStore::shippedDataFolder();
    for (QDirIterator files(data, {"*.json", "*.html"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        words.push_back({QDir(data).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll())});
    }
    const Shopper newcomer = signUp("13911112222");
    for (const QJsonValue &message :
         call("/listNotice", {{"currentPage", "1"}, {"number", "50"}}, &newcomer)["result"].toArray())
        words.push_back({"a new account's messages", message["content"].toString()});

    QFile catalogFile(data + "/catalog.json");
    ASSERT_TRUE(catalogFile.open(QIODevice::ReadOnly));
    std::map<qint64, QJsonObject> pages;  // each product's page, by its id
    for (const QJsonValue &product : QJsonDocument::fromJson(catalogFile.readAll())["products"].toArray()) {
        const qint64 id = product["productId"].toInteger();
        pages[id] = client->post("/product/detail/v3", {{"productId", id}});
        words.push_back({QStringLiteral("the page of product %1").arg(id),
                         QString::fromUtf8(QJsonDocument(pages[id]).toJson(QJsonDocument::Compact))});
    }

    struct Offer {
        qint64 thresholdFen;
        qint64 discountFen;
        bool anyGoods;
        auto operator<=>(const Offer &) const = default;
    };
    std::map<Offer, QString> offers;  // each offer promised, with where it was first seen
    static const QRegularExpression offerWords(
        QStringLiteral("(全场)?\\s*满(\\d+(?:\\.\\d+)?)元?\\s*减(\\d+(?:\\.\\d+)?)"));
    static const QRegularExpression unpricedWords(QStringLiteral(
        "(?:[一二三四五六七八九]|\\d(?:\\.\\d)?)折|折扣|打折|换购|包邮|券|礼包|立减|红包|返现"));
    for (const Words &said : words) {
        for (const QRegularExpressionMatch &offer : offerWords.globalMatch(said.text)) {
            offers.try_emplace({platform::Money::ofYuanText(offer.captured(2))->fen(),
                                platform::Money::ofYuanText(offer.captured(3))->fen(), offer.hasCaptured(1)},
                               said.where);
        }
        QStringList unpriced;
        for (const QRegularExpressionMatch &match : unpricedWords.globalMatch(said.text))
            unpriced.append(match.captured());
        unpriced.removeDuplicates();
        EXPECT_TRUE(unpriced.isEmpty())
            << said.where.toStdString() << " promises " << unpriced.join(QStringLiteral("、")).toStdString()
            << ", which the store does not price";
    }

    // A price zone's goods carry its offer.
    QFile homeFile(data + "/home.json");
    ASSERT_TRUE(homeFile.open(QIODevice::ReadOnly));
    for (const QJsonValue &zone : QJsonDocument::fromJson(homeFile.readAll())["priceZones"].toArray()) {
        const Offer offer{fenOf(zone["plusAddPrice"]), fenOf(zone["plusPrice"]), false};
        offers.try_emplace(offer, QStringLiteral("price zone %1").arg(zone["themeId"].toInteger()));
        for (const QJsonValue &id : zone["productIds"].toArray()) {
            const QJsonObject &page = pages[id.toInteger()];
            EXPECT_TRUE(page["plusType"].toInt() == 1 &&
                        page["plusAllPrice"].toString() == zone["plusAddPrice"].toString() &&
                        page["plusPrice"].toString() == zone["plusPrice"].toString())
                << "product " << id.toInteger() << " of price zone " << zone["themeId"].toInteger()
                << " has not its offer";
        }
    }
    ASSERT_FALSE(offers.empty()) << "the store's words promise the offer it prices";

    for (const auto &[offer, where] : offers) {
        SCOPED_TRACE(QStringLiteral("满%1减%2 of %3")
                         .arg(platform::Money::ofFen(offer.thresholdFen).yuan(),
                              platform::Money::ofFen(offer.discountFen).yuan(), where)
                         .toStdString());
        // Goods of one SKU that come to the threshold, not in the flash sale: of the offer, or, for an
        // offer on any goods, of none.
        QJsonArray added;
        qint64 goodsFen = 0;
        for (auto page = pages.begin(); page != pages.end() && added.isEmpty(); ++page) {
            const QJsonObject product = page->second["productList"][0].toObject();
            if (product.isEmpty() || product.contains("flashEndTime") ||
                page->second["plusType"].toInt() != (offer.anyGoods ? 0 : 1))
                continue;
            for (const QJsonValue &value :
                 client->post("/order/sku", {{"productId", page->first}})["skuList"].toArray()) {
                const qint64 priceFen = fenOf(value["marketPrice"]);
                const qint64 count = (offer.thresholdFen + priceFen - 1) / priceFen;
                if (count > std::min(value["buyMax"].toInt(), Offers::kLineLimit)) continue;
                added.append(line(page->first, {value["skuProps"].toString(), {}, 0}, int(count)));
                goodsFen = priceFen * count;
                break;
            }
        }
        ASSERT_EQ(added.size(), 1);
        for (const Stage &stage : purchase(added)) {
            SCOPED_TRACE(stage.name);
            EXPECT_EQ(stage.discountFen, offer.discountFen) << "满减";
            EXPECT_EQ(stage.payFen, goodsFen + stage.postFen - offer.discountFen) << "合计";
        }
    }
}

}  // namespace
