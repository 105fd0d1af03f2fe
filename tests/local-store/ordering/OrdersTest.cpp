#include "ordering/Orders.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

#include "platform/foundation/Money.h"

#include "local-store/OrderStoreFixture.h"
#include "support/Printers.h"

namespace {

// The add-on offer (满100减20) of a purchase split into orders of several vendors, over real HTTP: each
// order carries its own share of the discount, in proportion to its goods of the offer; when one order
// lapses unpaid or is priced anew, the unpaid ones that stand share again what the offer gives what the
// purchase still holds, and a paid order keeps what it was charged.
//
// 1088 (19.90 yuan, freight 10) and 1176 (399.00 yuan, free freight) both carry the offer and come from
// different vendors: bought together, 1088's order gets 20.00 × 19.90 / 418.90 = 0.95 of the discount
// (rounded down) and 1176's the remaining 19.05.
class PurchaseOfferTest : public OrderStoreFixture {
protected:
    struct Purchase {
        QString small;  // the order of 1088
        QString large;  // the order of 1176
    };

    // The SKU of the product at `price`.
    Sku skuAt(qint64 productId, const QString &price)
    {
        for (const QJsonValue &value :
             client->post("/order/sku", {{"productId", productId}})["skuList"].toArray()) {
            if (value["marketPrice"].toString() == price && value["buyMax"].toInt() > 0)
                return {value["skuProps"].toString(), price, value["buyMax"].toInt()};
        }
        ADD_FAILURE() << "no SKU of " << productId << " at " << price.toStdString();
        return {};
    }

    // The orders of one purchase of `first` and `second` (product and price of the SKU), in that order.
    QStringList buy(std::pair<qint64, QString> first, std::pair<qint64, QString> second)
    {
        const QJsonObject made = create({line(first.first, skuAt(first.first, first.second)),
                                         line(second.first, skuAt(second.first, second.second))});
        EXPECT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
        const QStringList ids = idText(made["orderId"]).split(':');
        EXPECT_EQ(ids.size(), 2) << "one order per vendor";
        return ids;
    }

    Purchase smallAndLarge()
    {
        const QStringList ids = buy({1088, "19.90"}, {1176, "399.00"});
        return {ids.value(0), ids.value(1)};
    }

    // The order's share of the discount and what it costs, as its detail tells them.
    std::pair<QString, QString> discountAndPay(const QString &orderId)
    {
        const QJsonObject order = detail(orderId);
        return {order["orderPlusPrice"].toString(), order["orderAllprice"].toString()};
    }

    qint64 charged(const QString &orderIds)
    {
        const QJsonObject prepared = prepare(orderIds);
        EXPECT_EQ(prepared["status"].toInt(), 0) << prepared["errorInfo"].toString().toStdString();
        return prepared["charge"]["amount"].toInteger();
    }
};

TEST_F(PurchaseOfferTest, EachOrderCarriesItsShareAndTogetherThePurchasesDiscount)
{
    const Purchase purchase = smallAndLarge();
    EXPECT_EQ(discountAndPay(purchase.small), std::make_pair(QString("0.95"), QString("28.95")));
    EXPECT_EQ(discountAndPay(purchase.large), std::make_pair(QString("19.05"), QString("379.95")));
    EXPECT_EQ(charged(purchase.small + ':' + purchase.large), 1990 + 1000 + 39900 - 2000);
}

TEST_F(PurchaseOfferTest, AnOrderThatLapsesUnpaidLeavesTheOthersTheOfferAsTheRestEarnsIt)
{
    enum Which { Small, Large };
    const struct {
        const char *name;
        std::optional<Which> paid;
        Which lapses;
        bool expires;  // else the shopper cancels it
        QString discount;
        QString pay;  // of the other order
    } cases[] = {
        {"the order of the qualifying goods is cancelled: the small one pays its goods and freight",
         {},
         Large,
         false,
         "0.00",
         "29.90"},
        {"the small order is cancelled: the rest still qualifies and takes the whole discount",
         {},
         Small,
         false,
         "20.00",
         "379.00"},
        {"a paid order keeps what it was charged when its sibling is cancelled", Small, Large, false, "0.95",
         "28.95"},
        {"a paid order keeps what it was charged when its sibling expires", Large, Small, true, "19.05",
         "379.95"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Purchase purchase = smallAndLarge();
        const auto id = [&purchase](Which which) { return which == Small ? purchase.small : purchase.large; };
        const QString other = id(c.lapses == Small ? Large : Small);
        if (c.paid) {
            ASSERT_EQ(pay(id(*c.paid)), "success");
        }
        if (c.expires) {
            advance(Orders::kDefaultPayWindowSeconds + 1);
        } else {
            ASSERT_EQ(call("/order/cancel", {{"orderId", id(c.lapses)}})["status"].toInt(), 0);
        }
        EXPECT_EQ(orderType(id(c.lapses)), 6);
        EXPECT_EQ(discountAndPay(other), std::make_pair(c.discount, c.pay));
        if (!c.paid) {
            EXPECT_EQ(charged(other), platform::Money::ofYuanText(c.pay)->fen());
        }
    }
}

// A charge made before a sibling lapsed took the old amount: it pays nothing, and the money is due back.
TEST_F(PurchaseOfferTest, AChargeOfTheAmountBeforeASiblingLapsedPaysNothing)
{
    const Purchase purchase = smallAndLarge();
    const QJsonObject charge = prepare(purchase.small)["charge"].toObject();
    EXPECT_EQ(charge["amount"].toInteger(), 2895);
    ASSERT_EQ(call("/order/cancel", {{"orderId", purchase.large}})["status"].toInt(), 0);

    EXPECT_EQ(report(charge, "success")["result"].toString(), "fail");
    EXPECT_EQ(orderType(purchase.small), 0);
    const QJsonArray payments = client->get("/_store/payments")["result"].toArray();
    ASSERT_FALSE(payments.isEmpty());
    EXPECT_TRUE(payments.last()["refund"].toBool()) << "the money taken is due back";
    EXPECT_EQ(charged(purchase.small), 2990);
}

// An unpaid order priced anew after its goods' price changed shares the purchase's discount with its
// siblings as the offer gives it to the new prices: it neither loses the discount the purchase still
// earns nor takes a second one. 1032 (59.00 yuan, freight 10, another vendor) beside 1128.
TEST_F(PurchaseOfferTest, AnOrderPricedAnewSharesThePurchasesDiscountOnce)
{
    const struct {
        const char *name;
        qint64 changed;  // the product whose price changes
        QString price;
        qint64 chargeFen;  // of both orders after
    } cases[] = {
        {"the small order's goods reach the threshold alone", 1032, "159.00", 34900 + 15900 - 2000},
        {"the large order's goods fall below the threshold alone", 1128, "89.00",
         8900 + 1000 + 5900 + 1000 - 2000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(start());
        const QStringList orders = buy({1128, "349.00"}, {1032, "59.00"});
        const QString changedOrder = orders.value(c.changed == 1128 ? 0 : 1);
        ASSERT_NO_FATAL_FAILURE(
            start(editedData([&c](QJsonObject &product) { product["marketPrice"] = c.price; }, c.changed)));
        EXPECT_EQ(prepare(changedOrder)["status"].toInt(), -801);

        qint64 discountFen = 0;
        for (const QString &id : orders)
            discountFen += platform::Money::ofYuanText(detail(id)["orderPlusPrice"].toString())->fen();
        EXPECT_EQ(discountFen, 2000);
        EXPECT_EQ(charged(orders.join(':')), c.chargeFen);
    }
}

}  // namespace
