/*
 * Checks the store's staff-only paths on a running store set up by OrderStoreFixture. The first
 * test calls each path without a key, with a wrong key and with the key in the query string,
 * expecting 403 each time, then with the right key, expecting anything but 403. The second checks
 * that the key files give nothing to group or others, that the key still works after start(), and
 * that a store created from the shipped data alone has a key of its own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "LocalStore.h"
#include "local-store/OrderStoreFixture.h"
#include "local-store/StoreClient.h"

namespace {

// What only the store's staff may do, tried by a shopper with an account.
using StaffPathsStoreTest = OrderStoreFixture;

TEST_F(StaffPathsStoreTest, EveryStoreOnlyPathAnswersOnlyTheStaffKey)
{
    struct Path {
        QByteArray method;
        QString path;
    };
    // An unknown path and an escaped %5Fstore prefix must refuse callers without the key too.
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
    // The key is 64 characters, so wrongKey keeps the first 63 and swaps the last, differing in
    // exactly one place.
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
        // For the unknown path only the refusals are checked; its status with the right key is
        // left open.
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

    // After start(), the key read before must still open a staff path.
    start();
    EXPECT_EQ(asStranger("GET", "/_store/payments", key).status, 200);

    QString error;
    const auto inMemory = LocalStore::create(LocalStore::shippedDataFolder(), &error);
    ASSERT_TRUE(inMemory) << error.toStdString();
    EXPECT_NE(inMemory->staffKey(), store->staffKey()) << "each state has a key of its own";
}

}  // namespace
