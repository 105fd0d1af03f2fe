#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

#include "platform/foundation/Money.h"

#include "local-store/OrderStoreFixture.h"

namespace {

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
};

qint64 fenOf(const QJsonValue &yuan)
{
    return yuan.isString() ? platform::Money::ofYuanText(yuan.toString())->fen()
                           : platform::Money::ofYuanNumber(yuan.toDouble())->fen();
}

TEST_F(PriceRuleTest, TheCartShowsWhatThePricingAndTheOrdersCharge)
{
    const struct {
        const char *name;
        std::vector<Goods> goods;
        qint64 postFen;
        qint64 payFen;
    } cases[] = {
        {"two goods under the free-postage line, of two vendors",
         {{1027, "69.00", 1}, {1078, "19.90", 1}},
         2000,
         10890},
        {"two SKUs of one good under the line, in one order",
         {{1078, "19.90", 1}, {1078, "29.90", 1}},
         2000,
         6980},
        {"three pieces in one line pay its postage once", {{1078, "19.90", 3}}, 1000, 6970},
        {"goods over and under the line, of one vendor",
         {{1002, "189.00", 1}, {1027, "69.00", 1}},
         1000,
         26800},
        {"flash goods at their sale price beside goods under the line",
         {{1026, {}, 1}, {1027, "69.00", 1}},
         2000,
         12890},
        {"the add-on offer over goods of two vendors",
         {{1176, "399.00", 1}, {1068, "45.00", 1}},
         1000,
         43400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonArray added;
        for (const Goods &goods : c.goods)
            added.append(line(goods.productId, {skuOf(goods), {}, 0}, goods.count));
        const QJsonObject cart = addToCart(added);
        ASSERT_EQ(cart["result"].toArray().size(), qsizetype(c.goods.size()));
        EXPECT_EQ(fenOf(cart["orderPostprice"]), c.postFen) << "运费";
        EXPECT_EQ(fenOf(cart["orderAllprice"]), c.payFen) << "合计";

        const QJsonArray lines = checkoutLines(cart);
        const QJsonObject priced = client->postLines("/order/postprice", lines);
        ASSERT_EQ(priced["status"].toInt(), 0) << priced["errorInfo"].toString().toStdString();
        qint64 pricedPostFen = 0;
        for (const QJsonValue &line : priced["result"].toArray()) pricedPostFen += fenOf(line["postPrice"]);
        EXPECT_EQ(pricedPostFen, c.postFen);
        EXPECT_EQ(fenOf(priced["orderAllprice"]), c.payFen);

        const QJsonObject made = create(lines);
        ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
        const QJsonObject prepared = prepare(idText(made["orderId"]));
        ASSERT_EQ(prepared["status"].toInt(), 0) << prepared["errorInfo"].toString().toStdString();
        EXPECT_EQ(prepared["charge"]["amount"].toInteger(), c.payFen) << "what the orders charge";
        EXPECT_TRUE(call("/cart/order/list")["result"].toArray().isEmpty()) << "the goods left the cart";
    }
}

}  // namespace
