#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iterator>
#include <tuple>

#include "platform/foundation/Money.h"

#include "local-store/AddressCrowd.h"
#include "local-store/OrderStoreFixture.h"
#include "state/StateDatabase.h"

namespace {

// The payments of orders over real HTTP: charges the client prepares and the aggregator's notices.
class PaymentStoreTest : public OrderStoreFixture {
protected:
    // A notice of the charge as the aggregator sends it, with `sign` replaced.
    int forgedNotice(const QJsonObject &charge, const QString &result, const QString &sign)
    {
        QJsonObject notice = client->paymentNotice(charge, result);
        notice["sign"] = sign;
        return client->call("POST", QStringLiteral("/payment-aggregator/pay"), QJsonDocument(notice).toJson())
            .status;
    }
};

TEST_F(PaymentStoreTest, PaymentRefusalsFollowTheStoresData)
{
    // Bought at the flash price, paid after the sale.
    QJsonObject flash = line(1126, sku(1126));
    flash["isFlash"] = "1";
    const QString flashOrder = idText(create({flash})["orderId"]);
    EXPECT_EQ(detail(flashOrder)["result"].toArray().at(0).toObject()["marketPrice"].toString(), "169.00");
    const auto flashLeft = [this] {
        return client->post("/product/detail/v3", {{"productId", 1126}})["productList"]
            .toArray()
            .at(0)
            .toObject()["flashBuyMax"]
            .toInt();
    };
    EXPECT_EQ(flashLeft(), 11) << "taken from the sale's allotment of 12";
    store->restartFlashSale(0);
    EXPECT_EQ(prepare(flashOrder)["status"].toInt(), -802);

    // The catalogue's price changed since the order: the order takes the new price, which is charged next.
    const QString repriced = order(1002);
    const QString gone = order(1027);
    start(editedData([](QJsonObject &product) { product["marketPrice"] = "209.00"; }, 1002));
    QJsonObject changed = prepare(repriced);
    EXPECT_EQ(changed["status"].toInt(), -801);
    EXPECT_EQ(detail(repriced)["orderAllprice"].toString(), "209.00");
    EXPECT_EQ(prepare(repriced)["charge"].toObject()["amount"].toInteger(), 20900);

    // The store no longer sells what the order holds.
    start(editedData([](QJsonObject &product) { product["productId"] = 9027; }, 1027));
    EXPECT_EQ(prepare(gone)["status"].toInt(), -88);
}

// Money the aggregator took is recorded as taken: a charge that succeeds for orders another charge has
// paid, or that lapsed unpaid, is a payment to refund, never a failure.
TEST_F(PaymentStoreTest, AChargeTakenForOrdersItCannotPayIsRecordedPaidAndMarkedForRefund)
{
    const QString id = order(1021);
    const QJsonObject first = prepare(id)["charge"].toObject();
    const QJsonObject second = prepare(id, "wx")["charge"].toObject();
    ASSERT_NE(first["id"], second["id"]);
    EXPECT_EQ(report(first, "success")["result"].toString(), "success");
    EXPECT_EQ(report(second, "success")["result"].toString(), "success") << "the order is paid";
    EXPECT_EQ(orderType(id), 1);

    staff("/_store/orders/deadline", {{"seconds", 60}});
    const QString lapsed = order(1002);
    const QJsonObject late = prepare(lapsed)["charge"].toObject();
    advance(60);
    EXPECT_EQ(report(late, "success")["result"].toString(), "fail") << "the order lapsed unpaid";
    EXPECT_EQ(orderType(lapsed), 6);
    EXPECT_EQ(report(late, "success")["result"].toString(), "fail") << "a later notice gets the same";

    const QJsonArray payments = client->get("/_store/payments")["result"].toArray();
    ASSERT_EQ(payments.size(), 3);
    const struct {
        QJsonObject charge;
        bool refund;
    } recorded[] = {{first, false}, {second, true}, {late, true}};
    for (size_t i = 0; i < std::size(recorded); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject payment = payments.at(qsizetype(i)).toObject();
        EXPECT_EQ(payment["charge"], recorded[i].charge["id"]);
        EXPECT_EQ(payment["result"].toString(), "success") << "the money was taken";
        EXPECT_EQ(payment["amount"], recorded[i].charge["amount"]);
        EXPECT_EQ(payment["refund"].toBool(), recorded[i].refund);
    }
}

// Orders made in the same second have numbers of their own, which the payment's order number carries
// whole: a notice naming another order's number is refused.
TEST_F(PaymentStoreTest, OrdersMadeInOneSecondHaveOrderNumbersOfTheirOwn)
{
    QStringList numbers;
    QStringList charged;
    QList<QJsonObject> charges;
    for (const qint64 product : {1021, 1002, 1003}) {
        const QString id = order(product);
        numbers.append(detail(id)["orderSn"].toString());
        charges.append(prepare(id)["charge"].toObject());
        charged.append(charges.back()["order_no"].toString());
    }
    for (int i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(numbers[i].size(), 20) << "payment carries the whole number";
        EXPECT_EQ(charged[i], numbers[i]);
        EXPECT_EQ(numbers.count(numbers[i]), 1);
    }

    QJsonObject otherOrder = charges[0];
    otherOrder["order_no"] = charges[1]["order_no"];
    EXPECT_EQ(report(otherOrder, "success")["status"].toInt(), 1);
    EXPECT_EQ(report(charges[0], "success")["result"].toString(), "success");
    EXPECT_EQ(client->get("/_store/payments")["result"].toArray().size(), 1);

    // An order of an older store has a longer number, the time with the century and then the id: its
    // payment carries the end, which holds the id.
    const QString older = order(1012);
    {
        QString error;
        const auto state = StateDatabase::open(stateDir.path(), false, &error);
        ASSERT_TRUE(state) << error.toStdString();
        ASSERT_TRUE(state->execute("UPDATE orders SET order_sn = ? WHERE id = ?",
                                   {QStringLiteral("2026030209000000") + older.right(6), older}));
    }
    EXPECT_EQ(prepare(older)["charge"].toObject()["order_no"].toString(),
              "260302090000" + older.rightJustified(8, '0'));
}

TEST_F(PaymentStoreTest, ARestartKeepsOrdersPaymentsAndTheirSettings)
{
    staff("/_store/orders/deadline", {{"seconds", 120}});
    staff("/_store/pay/outcome", {{"result", "cancel"}});
    const QString paid = order(1021);
    EXPECT_EQ(pay(paid), "cancel") << "the outcome the store chose";
    staff("/_store/pay/outcome", {{"result", ""}});
    ASSERT_EQ(pay(paid), "success");
    const QString unpaid = order(1002);

    start();
    EXPECT_EQ(orderType(paid), 1);
    EXPECT_EQ(orderType(unpaid), 0);
    const QJsonArray payments = client->get("/_store/payments")["result"].toArray();
    ASSERT_EQ(payments.size(), 2);
    EXPECT_EQ(payments.at(0).toObject()["result"].toString(), "cancel");
    EXPECT_EQ(payments.at(1).toObject()["orderId"].toString(), paid);
    advance(120);
    EXPECT_EQ(orderType(unpaid), 6) << "the deadline set before the restart";
}

// A payment is prepared for the shopper's own unpaid orders as a whole, or not at all.
TEST_F(PaymentStoreTest, APaymentIsPreparedOnlyForEveryOrderItNamesAndAChannelTheStoreTakes)
{
    const QString unpaid = order(1021);
    const QString paid = order(1002);
    ASSERT_EQ(pay(paid), "success");
    const QString cancelled = order(1003);
    ASSERT_EQ(call("/order/cancel", {{"orderId", cancelled}})["status"].toInt(), 0);

    const struct {
        const char *name;
        QString orderIds;
        QString channel;
        QString errorInfo;
    } cases[] = {
        {"a channel the store does not take", unpaid, "bitcoin", "不支持的支付方式"},
        {"an order among them that is not there", unpaid + ":99999", "alipay", "订单不存在"},
        {"an order among them that is no number", unpaid + ":first", "alipay", "订单不存在"},
        {"a paid order among them", unpaid + ":" + paid, "alipay", "订单已支付"},
        {"a cancelled order among them", unpaid + ":" + cancelled, "alipay", "订单已失效，请重新下单"},
        {"the same order twice", unpaid + ":" + unpaid, "alipay", "订单重复"},
        {"the same order twice, once with a leading zero", unpaid + ":0" + unpaid, "alipay", "订单重复"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject refused = prepare(c.orderIds, c.channel);
        EXPECT_EQ(refused["status"].toInt(), 1);
        EXPECT_EQ(refused["errorInfo"].toString(), c.errorInfo);
        EXPECT_FALSE(refused.contains("charge"));
    }
    EXPECT_EQ(orderType(unpaid), 0);
    const Shopper other = signUp("13912345678");
    EXPECT_EQ(prepare(unpaid, "alipay", &other)["errorInfo"].toString(), "订单不存在") << "another shopper's";
    const QJsonObject charge = prepare(unpaid, "wx")["charge"].toObject();
    EXPECT_EQ(charge["channel"].toString(), "wx");
    EXPECT_EQ(charge["amount"].toInteger(), platform::Money::ofYuanText(sku(1021).price)->fen() + 1000)
        << "the goods and their postage, once";
}

// A signed success notice applies its charge only when it pays what its orders cost now, each once; else
// the money is due back and the orders still await payment.
TEST_F(PaymentStoreTest, AChargeForAnotherSumThanItsOrdersCostNowIsMarkedForRefund)
{
    // An older store's charge that names one order twice, for twice its price.
    const QString twice = order(1002);
    QJsonObject doubled = prepare(twice)["charge"].toObject();
    doubled["amount"] = 2 * doubled["amount"].toInteger();
    {
        QString error;
        const auto state = StateDatabase::open(stateDir.path(), false, &error);
        ASSERT_TRUE(state) << error.toStdString();
        ASSERT_TRUE(
            state->execute("UPDATE charges SET order_ids = ?, amount_fen = ? WHERE id = ?",
                           {twice + ":" + twice, doubled["amount"].toInteger(), doubled["id"].toString()}));
    }
    // A charge made before the price changed, whose order a later preparation re-priced.
    const QString repriced = order(1021);
    const QJsonObject stale = prepare(repriced)["charge"].toObject();
    start(editedData([](QJsonObject &product) { product["marketPrice"] = "79.00"; }, 1021));
    ASSERT_EQ(prepare(repriced)["status"].toInt(), -801);

    for (const auto &[name, charge, orderId] :
         {std::tuple{"an order named twice", doubled, twice}, {"an order re-priced", stale, repriced}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(report(charge, "success")["result"].toString(), "fail");
        EXPECT_EQ(orderType(orderId), 0) << "still awaiting payment";
        EXPECT_EQ(pay(orderId), "success") << "a charge of what it costs pays it";
    }
    const QJsonArray payments = client->get("/_store/payments")["result"].toArray();
    ASSERT_EQ(payments.size(), 4);
    for (qsizetype i = 0; i < payments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(payments.at(i).toObject()["result"].toString(), "success") << "the money was taken";
        EXPECT_EQ(payments.at(i).toObject()["refund"].toBool(), i % 2 == 0);
    }
}

// The aggregator may tell a result more than once, and two charges of one order may both be paid: told
// all at once, from many addresses, the order is paid once, each charge is recorded once, and the money
// of the second is due back.
TEST_F(PaymentStoreTest, NoticesArrivingAtOnceSettleEachChargeOnceAndTheOrderOnce)
{
    const QString id = order(1021);
    const QJsonObject first = prepare(id)["charge"].toObject();
    const QJsonObject second = prepare(id, "wx")["charge"].toObject();
    ASSERT_FALSE(first.isEmpty() || second.isEmpty());

    AddressCrowd aggregator(store->port());
    for (int i = 0; i < 24; ++i) {
        const QJsonObject notice = client->paymentNotice(i % 2 ? second : first, "success");
        aggregator.post(QStringLiteral("127.0.5.%1").arg(i + 1), QStringLiteral("/payment-aggregator/pay"),
                        QJsonDocument(notice));
    }
    for (const QJsonObject &answer : aggregator.answers()) {
        EXPECT_EQ(answer["status"].toInt(), 0);
        EXPECT_EQ(answer["result"].toString(), "success") << "the order is paid";
    }
    EXPECT_EQ(orderType(id), 1);

    const QJsonArray payments = client->get("/_store/payments")["result"].toArray();
    ASSERT_EQ(payments.size(), 2) << "one payment a charge";
    EXPECT_NE(payments.at(0).toObject()["charge"], payments.at(1).toObject()["charge"]);
    EXPECT_FALSE(payments.at(0).toObject()["refund"].toBool()) << "the first paid the order";
    EXPECT_TRUE(payments.at(1).toObject()["refund"].toBool()) << "the second is due back";
}

TEST_F(PaymentStoreTest, OnlyTheAggregatorsSignedNoticePaysAnOrderAndOnlyOnce)
{
    const QString id = order(1021);
    const QJsonObject charge = prepare(id)["charge"].toObject();
    ASSERT_FALSE(charge.isEmpty());

    EXPECT_EQ(forgedNotice(charge, "success", QString()), 403) << "unsigned";
    EXPECT_EQ(forgedNotice(charge, "success", QString(64, QLatin1Char('0'))), 403) << "signed by nobody";
    QJsonObject cheaper = charge;
    cheaper["amount"] = charge["amount"].toInteger() - 100;
    EXPECT_EQ(client->notifyPayment(cheaper, "success").json()["status"].toInt(), 1)
        << "a signed notice of another amount";
    EXPECT_EQ(StoreClient(store->origin()).notifyPayment(charge, "success").status, 403)
        << "a shopper has no aggregator's key";
    EXPECT_EQ(asStranger("POST", "/_store/pay").status, 403) << "nor a staff path to mark it paid";
    EXPECT_EQ(orderType(id), 0) << "still unpaid";

    EXPECT_EQ(report(charge, "success")["result"].toString(), "success");
    EXPECT_EQ(orderType(id), 1);
    EXPECT_EQ(report(charge, "fail")["result"].toString(), "success") << "the result that stands";
    EXPECT_EQ(report(charge, "success")["result"].toString(), "success");
    EXPECT_EQ(client->get("/_store/payments")["result"].toArray().size(), 1) << "one charge, one payment";
}

}  // namespace
