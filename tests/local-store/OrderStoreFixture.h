#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

#include "LocalStore.h"
#include "local-store/ShippedStoreTest.h"
#include "local-store/StoreClient.h"

// The store's order side over real HTTP: a store whose state lives in a temporary folder (so it outlives
// a restart), on a clock the test moves, with the flash sale running for an hour, and the demo shopper
// logged in. Products as the shipped catalogue has them: 1021 (59 yuan and up, freight 10, vendor 2),
// 1051 (299 yuan, free freight, vendor 2), 1002 (vendor 3), 1032 and 1128 (add-on offer), 1091 (food:
// not taken back); 1001 and 1126 are in the flash sale, whose SKU lists give what the sale sells.
class OrderStoreFixture : public KeptStoreTest {
protected:
    struct Sku {
        QString skuProps;
        QString price;
        int stock = 0;
    };

    // The demo account's address: the first one the store made.
    static constexpr auto kDemoAddress = "1";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start());
        demo = logIn();
    }

    // (Re)starts the store on the same state; `dataDir` may hold another catalogue.
    void start(const QString &dataDir = LocalStore::shippedDataFolder())
    {
        ASSERT_NO_FATAL_FAILURE(KeptStoreTest::start(false, dataDir));
        store->setNow([this] { return nowMs; });
        store->restartFlashSale(3600);
    }

    void advance(qint64 seconds) { nowMs += seconds * 1000; }

    // A SKU of the product with at least `stock` left.
    Sku sku(qint64 productId, int stock = 1)
    {
        for (const QJsonValue &value :
             client->post("/order/sku", {{"productId", productId}})["skuList"].toArray()) {
            const QJsonObject item = value.toObject();
            if (item["buyMax"].toInt() >= stock)
                return {item["skuProps"].toString(), item["marketPrice"].toString(), item["buyMax"].toInt()};
        }
        ADD_FAILURE() << "no SKU of " << productId << " has " << stock << " left";
        return {};
    }

    // An order line as the carts send it, priced by nobody: the store prices it.
    QJsonObject line(qint64 productId, const Sku &chosen, int count = 1, const Shopper *who = nullptr)
    {
        const Shopper &shopper = who ? *who : demo;
        return {{"token", shopper.token},
                {"userId", QString::number(shopper.userId)},
                {"productId", productId},
                {"skuProps", chosen.skuProps},
                {"count", QString::number(count)},
                {"isFlash", "0"},
                {"addressId", kDemoAddress},
                {"deviceId", "111"},
                {"description", ""}};
    }

    QJsonObject create(const QJsonArray &lines) { return client->postLines("/order/add/v3", lines); }

    // A new order of one line; its id as text.
    QString order(qint64 productId, int count = 1)
    {
        const QJsonObject made = create({line(productId, sku(productId, count), count)});
        EXPECT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
        return idText(made["orderId"]);
    }

    // The call of `path` for the shopper, with `extra` parameters.
    QJsonObject call(const QString &path, QJsonObject extra = {}, const Shopper *who = nullptr)
    {
        const Shopper &shopper = who ? *who : demo;
        extra.insert("token", shopper.token);
        extra.insert("userId", QString::number(shopper.userId));
        return client->post(path, extra);
    }

    QJsonObject detail(const QString &orderId, const Shopper *who = nullptr)
    {
        return call("/order/detail", {{"orderId", orderId}, {"addressId", kDemoAddress}}, who);
    }

    int orderType(const QString &orderId) { return detail(orderId)["orderType"].toInt(); }

    QJsonObject prepare(const QString &orderId, const QString &channel = "alipay",
                        const Shopper *who = nullptr)
    {
        const Shopper &shopper = who ? *who : demo;
        return client->postLines("/order/paypre", {QJsonObject{{"token", shopper.token},
                                                               {"userId", QString::number(shopper.userId)},
                                                               {"orderId", orderId},
                                                               {"channel", channel},
                                                               {"client_ip", "192.168.1.8"}}});
    }

    // What the payment aggregator tells the store about a charge.
    QJsonObject report(const QJsonObject &charge, const QString &result)
    {
        const HttpAnswer answer = client->notifyPayment(charge, result);
        EXPECT_EQ(answer.status, 200);
        return answer.json();
    }

    // Prepares the payment of the order and reports `result`; the result that stands.
    QString pay(const QString &orderId, const QString &result = "success")
    {
        const QJsonObject prepared = prepare(orderId);
        EXPECT_EQ(prepared["status"].toInt(), 0) << prepared["errorInfo"].toString().toStdString();
        return report(prepared["charge"].toObject(), result)["result"].toString();
    }

    void staff(const QString &path, const QJsonObject &body)
    {
        const QJsonObject reply = client->post(path, body);
        EXPECT_EQ(reply["status"].toInt(), 0)
            << path.toStdString() << ": " << reply["errorInfo"].toString().toStdString();
    }

    // A paid order that was shipped and received.
    QString receivedOrder(qint64 productId, int count = 1)
    {
        const QString id = order(productId, count);
        EXPECT_EQ(pay(id), "success");
        staff("/_store/order/ship", {{"orderId", id}});
        EXPECT_EQ(call("/order/receive", {{"orderId", id}})["status"].toInt(), 0);
        return id;
    }

    // A copy of the shipped data whose catalogue `edit` changed.
    QString editedData(const std::function<void(QJsonObject &product)> &edit, qint64 productId)
    {
        const QDir shipped(LocalStore::shippedDataFolder());
        const QDir copy(dataCopies.emplace_back(std::make_unique<QTemporaryDir>())->path());
        copy.mkpath("pages");
        for (const QString &name : shipped.entryList({"*.json"}, QDir::Files))
            QFile::copy(shipped.filePath(name), copy.filePath(name));
        for (const QString &name : QDir(shipped.filePath("pages")).entryList(QDir::Files))
            QFile::copy(shipped.filePath("pages/" + name), copy.filePath("pages/" + name));
        QFile file(copy.filePath("catalog.json"));
        file.open(QIODevice::ReadOnly);
        QJsonObject catalog = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QJsonArray products = catalog["products"].toArray();
        for (qsizetype i = 0; i < products.size(); ++i) {
            QJsonObject product = products[i].toObject();
            if (product["productId"].toInteger() != productId) continue;
            edit(product);
            products[i] = product;
        }
        catalog["products"] = products;
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QJsonDocument(catalog).toJson());
        return copy.path();
    }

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

    qint64 nowMs = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).toMSecsSinceEpoch();
    Shopper demo;
    std::vector<std::unique_ptr<QTemporaryDir>> dataCopies;
    QNetworkAccessManager m_network;
};
