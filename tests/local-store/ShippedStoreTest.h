#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrlQuery>

#include <memory>

#include "LocalStore.h"
#include "accounts/Accounts.h"
#include "local-store/StoreClient.h"

// A store with the shipped data and its state in memory, listening on loopback, and a client of it.
class ShippedStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        store = LocalStore::create(LocalStore::shippedDataFolder(), &error);
        ASSERT_TRUE(store) << error.toStdString();
        ASSERT_NE(store->listen(0), 0);
        client = std::make_unique<StoreClient>(*store);
    }

    std::unique_ptr<LocalStore> store;
    std::unique_ptr<StoreClient> client;
};

// The same, with the state in a temporary folder that outlives a restart of the store (start()).
class KeptStoreTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // (Re)starts the store on the kept state, or on a new one with `reset`; `dataDir` may hold another
    // catalogue. Passwords are hashed at `hashCost`: the cheapest, unless a test needs a store's own.
    void start(bool reset = false, const QString &dataDir = LocalStore::shippedDataFolder(),
               secrets::HashCost hashCost = secrets::HashCost::Minimum)
    {
        client.reset();
        store.reset();
        QString error;
        store = LocalStore::create({dataDir, stateDir.path(), reset, hashCost}, &error);
        ASSERT_TRUE(store) << error.toStdString();
        ASSERT_NE(store->listen(0), 0);
        client = std::make_unique<StoreClient>(*store);
    }

    // A session of the store's, as a login hands it to the client.
    struct Shopper {
        QString token;
        qint64 userId = 0;
    };

    Shopper logIn(const QString &phone = QString::fromLatin1(Accounts::kDemoPhone),
                  const QString &password = QString::fromLatin1(Accounts::kDemoPassword))
    {
        const QJsonObject answer = client->post(
            QStringLiteral("/login"),
            {{"mobilephone", phone}, {"passwd", password}, {"tokenContent", "device"}, {"level", "1"}});
        EXPECT_EQ(answer["status"].toInt(), 0) << phone.toStdString();
        return {answer["result"].toString(), answer["userId"].toInteger()};
    }

    // A new account of `phone` with the password "secret1", signed up with the code the store sent, and
    // logged in.
    Shopper signUp(const QString &phone)
    {
        const QString smsToken = client->get(QStringLiteral("/sms/generateSMSToken"))["token"].toString();
        const QString token = client
                                  ->get(QStringLiteral("/sendToPhoneWithToken"),
                                        QUrlQuery{{QStringLiteral("token"), smsToken},
                                                  {QStringLiteral("phone"), phone}})["token"]
                                  .toString();
        const QString code =
            client->get(QStringLiteral("/_store/sms"), QUrlQuery{{QStringLiteral("phone"), phone}})["code"]
                .toString();
        const QJsonObject made = client->post(QStringLiteral("/setPsword"), {{"mobilephone", phone},
                                                                             {"token", token},
                                                                             {"code", code},
                                                                             {"passwd", "secret1"},
                                                                             {"deviceId", "111"},
                                                                             {"tokenContent", "device"}});
        EXPECT_EQ(made["status"].toInt(), 0) << phone.toStdString();
        return logIn(phone, QStringLiteral("secret1"));
    }

    QTemporaryDir stateDir;
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<StoreClient> client;
};
