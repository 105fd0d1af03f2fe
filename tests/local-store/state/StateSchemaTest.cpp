/*
 * Restarts a store on a kept state folder and edits its state file in between, to test how the
 * store treats the schema version kept in SQLite's user_version. A test stops the store, opens the
 * file with its own StateDatabase handle, changes it, then starts the store again. A new state
 * must carry kCurrentVersion. Older layouts, rebuilt by dropping later columns and an index and
 * stamping an older version, must migrate while keeping the open session, the added address and
 * the order's price. A newer or negative version must be refused with an error naming the folder
 * and --reset, leaving the file untouched.
 */
#include "state/StateSchema.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <functional>

#include "LocalStore.h"
#include "local-store/ShippedStoreTest.h"
#include "local-store/StoreClient.h"
#include "local-store/StorePurchase.h"
#include "state/StateDatabase.h"

namespace {

const QString kStreet = QStringLiteral("中关村大街1号");

// The version of the state's shape across restarts of a store on a kept state folder.
class StateVersionTest : public KeptStoreTest {
protected:
    // Releases the client first, then the store; each test calls this before it opens the state
    // file itself.
    void stop()
    {
        client.reset();
        store.reset();
    }

    // Runs `change` on the stopped store's state file, as another program would.
    void onTheStateFile(const std::function<void(StateDatabase &)> &change)
    {
        QString error;
        // Each call opens its own handle, and it is released when this method returns, so an edit
        // is finished before the next start.
        const auto state = StateDatabase::open(stateDir.path(), false, &error);
        ASSERT_TRUE(state) << error.toStdString();
        change(*state);
    }

    int stateVersion()
    {
        // Stays -1 only if the open fails, because the ASSERT_TRUE in onTheStateFile returns
        // before running the lambda.
        int version = -1;
        onTheStateFile([&](StateDatabase &state) { version = stateschema::version(state); });
        return version;
    }

    void setStateVersion(int version)
    {
        onTheStateFile([&](StateDatabase &state) {
            ASSERT_TRUE(state.execute(QStringLiteral("PRAGMA user_version = %1").arg(version)));
        });
    }

    QJsonObject orderDetail(const Shopper &shopper, const QString &orderId)
    {
        return client->post(
            QStringLiteral("/order/detail"),
            {{"token", shopper.token}, {"userId", QString::number(shopper.userId)}, {"orderId", orderId}});
    }

    QJsonObject addressList(const Shopper &shopper)
    {
        return client->post(QStringLiteral("/order/address/list"),
                            {{"token", shopper.token}, {"userId", QString::number(shopper.userId)}});
    }

    // The demo account logged in, with an address of its own beside the two a new state gives it.
    Shopper demoWithAnAddress()
    {
        const Shopper demo = logIn();
        // Adds a third address, so the migration tests can expect three in the list with kStreet
        // among them.
        const QJsonObject added =
            client->post(QStringLiteral("/order/address/add"), {{"token", demo.token},
                                                                {"userId", QString::number(demo.userId)},
                                                                {"userName", "王五"},
                                                                {"telephone", "13912345678"},
                                                                {"province", "北京市"},
                                                                {"city", "北京市"},
                                                                {"district", "海淀区"},
                                                                {"addresss", kStreet}});
        EXPECT_EQ(added["status"].toInt(), 0) << added["errorInfo"].toString().toStdString();
        return demo;
    }
};

TEST_F(StateVersionTest, ANewStateCarriesTheCurrentVersion)
{
    stop();
    EXPECT_EQ(stateVersion(), stateschema::kCurrentVersion);
}

TEST_F(StateVersionTest, AnOlderStateIsMigratedWithItsSessionsAndRecords)
{
    // Each shape rebuilds an earlier layout from a fresh state by undoing later changes, with the
    // index dropped before the column it covers, and names the version that layout is stamped
    // with.
    const struct {
        const char *name;
        QStringList changes;
        int version;
    } shapes[] = {
        {"as stores wrote it before versions", {}, 0},
        {"from before sessions kept their last use",
         {QStringLiteral("ALTER TABLE sessions DROP COLUMN used_at")},
         0},
        {"from before orders knew their purchase",
         {QStringLiteral("DROP INDEX orders_by_purchase"),
          QStringLiteral("ALTER TABLE orders DROP COLUMN purchase_id"),
          QStringLiteral("ALTER TABLE order_lines DROP COLUMN add_on")},
         1},
    };
    for (const auto &shape : shapes) {
        SCOPED_TRACE(shape.name);
        // A new state for each shape, so nothing from an earlier iteration carries over.
        ASSERT_NO_FATAL_FAILURE(start(/*reset=*/true));
        const Shopper demo = demoWithAnAddress();
        // An unpaid order of 1128, which has the add-on offer (满100减20) and free freight.
        const QString order = buyOnePiece(*client, demo.token, QString::number(demo.userId), 1128);
        // The total is read before the downgrade so the migrated order can be compared with it.
        const QString pay = orderDetail(demo, order)["orderAllprice"].toString();
        stop();
        onTheStateFile([&](StateDatabase &state) {
            for (const QString &change : shape.changes)
                ASSERT_TRUE(state.execute(change)) << change.toStdString();
        });
        // Stamped after the changes so that the store sees the old version and must migrate from
        // it.
        setStateVersion(shape.version);

        // Without a reset the store opens the edited file and has to migrate it in place.
        ASSERT_NO_FATAL_FAILURE(start());
        const QJsonObject list = addressList(demo);
        // Status 0 means the token issued before the stop is still accepted.
        EXPECT_EQ(list["status"].toInt(), 0) << "the session opened before the migration";
        const QJsonArray addresses = list["result"].toArray();
        EXPECT_EQ(addresses.size(), 3);
        EXPECT_TRUE(std::any_of(addresses.begin(), addresses.end(), [](const QJsonValue &address) {
            return address["addresss"].toString() == kStreet;
        }));
        EXPECT_EQ(orderDetail(demo, order)["orderAllprice"].toString(), pay) << "the order costs what it did";
        // Cancelling shows that the migrated order can still be changed, not only read.
        EXPECT_EQ(client
                      ->post("/order/cancel", {{"token", demo.token},
                                               {"userId", QString::number(demo.userId)},
                                               {"orderId", order}})["status"]
                      .toInt(),
                  0);
        stop();
        // After one successful start the file carries the current version.
        EXPECT_EQ(stateVersion(), stateschema::kCurrentVersion);
    }
}

TEST_F(StateVersionTest, AStateOfANewerOrUnknownVersionIsRefusedAndLeftAsItWas)
{
    const struct {
        const char *name;
        int version;
    } versions[] = {{"newer", stateschema::kCurrentVersion + 1}, {"unknown", -1}};
    for (const auto &[name, version] : versions) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(start(/*reset=*/true));
        const Shopper demo = demoWithAnAddress();
        stop();
        setStateVersion(version);

        QString error;
        // Calls LocalStore::create directly instead of start, so that the refusal and its error
        // text can be inspected.
        EXPECT_FALSE(LocalStore::create(
            {LocalStore::shippedDataFolder(), stateDir.path(), false, secrets::HashCost::Minimum}, &error));
        EXPECT_TRUE(error.contains(stateDir.path())) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("--reset"))) << error.toStdString();
        // The version and the added address are as they were, so the refused start neither
        // migrated nor cleared the file.
        EXPECT_EQ(stateVersion(), version);
        onTheStateFile([](StateDatabase &state) {
            EXPECT_EQ(
                state.value(QStringLiteral("SELECT COUNT(*) FROM addresses WHERE addresss = ?"), {kStreet})
                    .toInt(),
                1);
        });

        ASSERT_NO_FATAL_FAILURE(start(/*reset=*/true)) << "--reset begins a new state";
        // After the reset, the token from the discarded state is answered with status -6.
        EXPECT_EQ(addressList(demo)["status"].toInt(), -6) << "the old state's session went with it";
    }
}

}  // namespace
