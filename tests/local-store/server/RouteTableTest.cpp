#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "LocalStore.h"
#include "local-store/OrderStoreFixture.h"
#include "local-store/StoreClient.h"

namespace {

// What only the store's staff and the payment aggregator may do, tried by a shopper with an account.
class StaffPathsStoreTest : public OrderStoreFixture {
protected:
    // A client that knows the store's address and nothing else, as any program on the machine does.
    HttpAnswer asStranger(const QByteArray &method, const QString &path, const QByteArray &staffKey = {})
    {
        QNetworkRequest request(QUrl(store->origin() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (!staffKey.isEmpty()) request.setRawHeader("X-Store-Key", staffKey);
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, QByteArray("{}")));
        EXPECT_TRUE(pumpUntil([&reply] { return reply->isFinished(); }, 10'000));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), {}, reply->readAll()};
    }

    // A notice of the charge as the aggregator sends it, with `sign` replaced.
    int forgedNotice(const QJsonObject &charge, const QString &result, const QString &sign)
    {
        const QJsonObject notice{{"charge", charge["id"]},
                                 {"order_no", charge["order_no"]},
                                 {"channel", charge["channel"]},
                                 {"amount", charge["amount"]},
                                 {"result", result},
                                 {"sign", sign}};
        return client->call("POST", QStringLiteral("/payment-aggregator/pay"), QJsonDocument(notice).toJson())
            .status;
    }

    QNetworkAccessManager m_network;
};

TEST_F(StaffPathsStoreTest, EveryStoreOnlyPathAnswersOnlyTheStaffKey)
{
    struct Path {
        QByteArray method;
        QString path;
    };
    const Path paths[] = {
        {"POST", "/_store/flash/restart"},        {"POST", "/_store/version"},
        {"POST", "/_store/pay/outcome"},          {"GET", "/_store/payments"},
        {"GET", "/_store/sms?phone=13800138000"}, {"POST", "/_store/clock/advance"},
        {"POST", "/_store/order/ship"},           {"POST", "/_store/order/state"},
        {"POST", "/_store/orders/deadline"},      {"POST", "/_store/goods/stock"},
        {"POST", "/_store/orders/expire"},        {"POST", "/_store/goods/shelf"},
        {"POST", "/_store/payback/advance"},      {"POST", "/_store/payback/start"},
        {"POST", "/_store/no-such-path"},         {"POST", "/%5Fstore/order/ship"},
    };
    const QByteArray key = store->staffKey().toLatin1();
    // One character off, whatever the key's last one is.
    const QByteArray wrongKey = key.left(63) + (key.endsWith('0') ? "1" : "0");
    for (const Path &p : paths) {
        SCOPED_TRACE(p.path.toStdString());
        EXPECT_EQ(asStranger(p.method, p.path).status, 403) << "no key";
        EXPECT_EQ(asStranger(p.method, p.path, wrongKey).status, 403) << "a wrong key";
        EXPECT_EQ(asStranger(p.method, p.path + (p.path.contains('?') ? "&" : "?") + "key=" + key).status,
                  403)
            << "the key belongs in its header, not in the address";
        if (!p.path.contains("no-such-path")) {
            EXPECT_NE(asStranger(p.method, p.path, key).status, 403) << "the staff's own key";
        }
    }
}

TEST_F(StaffPathsStoreTest, TheStaffKeyIsTheStateFoldersOwnAndOutlivesARestart)
{
    const QString file = LocalStore::staffKeyFile(stateDir.path());
    EXPECT_EQ(QFile::permissions(file) & 0x0077, 0) << "nothing for group or others";
    EXPECT_EQ(QFile::permissions(LocalStore::paymentAggregatorKeyFile(stateDir.path())) & 0x0077, 0);
    const QByteArray key = store->staffKey().toLatin1();
    ASSERT_EQ(key.size(), 64);

    start();
    EXPECT_EQ(asStranger("GET", "/_store/payments", key).status, 200);

    QString error;
    const auto inMemory = LocalStore::create(LocalStore::shippedDataFolder(), &error);
    ASSERT_TRUE(inMemory) << error.toStdString();
    EXPECT_NE(inMemory->staffKey(), store->staffKey()) << "each state has a key of its own";
}

TEST_F(StaffPathsStoreTest, OnlyTheAggregatorsSignedNoticePaysAnOrderAndOnlyOnce)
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
