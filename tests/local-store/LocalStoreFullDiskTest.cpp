#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "accounts/Sessions.h"
#include "local-store/FullDisk.h"
#include "local-store/OrderStoreFixture.h"

namespace {

// The store on a disk that fills up: what needs no writing goes on, what writes is refused with a
// message that says why, and a restart on the full disk serves the state as it stands.
class FullDiskStoreTest : public OrderStoreFixture {
protected:
    void TearDown() override
    {
        // The store's files use the disk: they go before it.
        client.reset();
        store.reset();
    }

    QStringList orderList()
    {
        const QJsonObject answer = call("/order/list", {{"currentPage", "1"}, {"number", "20"}});
        EXPECT_EQ(answer["status"].toInt(), 0) << answer["errorInfo"].toString().toStdString();
        QStringList ids;
        for (const QJsonValue &item : answer["result"].toArray())
            ids.append(idText(item.toObject()["orderId"]));
        return ids;
    }

    // What the store answers the calls that write: a refusal that says the disk is full.
    void expectWritesRefused()
    {
        const QJsonObject login{{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                {"passwd", QString::fromLatin1(Accounts::kDemoPassword)},
                                {"tokenContent", "device"}};
        const QJsonArray cartLine{QJsonObject{{"token", demo.token},
                                              {"userId", QString::number(demo.userId)},
                                              {"productId", "1002"},
                                              {"skuProps", sku(1002).skuProps},
                                              {"count", "1"}}};
        for (const auto &[path, body] :
             {std::pair{QStringLiteral("/login"), QJsonDocument(login)},
              std::pair{QStringLiteral("/cart/order/add"), QJsonDocument(cartLine)}}) {
            SCOPED_TRACE(path.toStdString());
            const HttpAnswer refused = client->call("POST", path, body.toJson());
            EXPECT_EQ(refused.status, 507);
            EXPECT_EQ(refused.json()["errorInfo"].toString(), "服务器存储空间已满，暂时不能保存");
        }
    }

    FullDisk disk;
};

TEST_F(FullDiskStoreTest, ReadsGoOnWhileTheDiskIsFullAndWritesAreRefused)
{
    const QString id = order(1021);
    disk.fill();
    for (int minute = 0; minute < 3; ++minute) {
        SCOPED_TRACE(minute);
        EXPECT_EQ(orderList(), QStringList{id});
        EXPECT_EQ(detail(id)["status"].toInt(), 0);
        EXPECT_EQ(call("/listProfile/v3")["status"].toInt(), 0);
        EXPECT_EQ(client->post("/product/detail/v3", {{"productId", 1021}})["status"].toInt(), 0);
        advance(Sessions::kLastUseWriteSeconds);
    }
    expectWritesRefused();

    disk.makeRoom();
    EXPECT_EQ(orderList(), QStringList{id});
    EXPECT_NE(logIn().token, demo.token) << "writes go through again";
}

TEST_F(FullDiskStoreTest, ARestartOnAFullDiskServesTheStateAsItStands)
{
    const QString id = order(1021);
    client.reset();
    store.reset();
    disk.fill();
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(orderList(), QStringList{id}) << "the session opened before";
    EXPECT_EQ(detail(id)["status"].toInt(), 0);
    advance(Sessions::kLastUseWriteSeconds);
    EXPECT_EQ(orderList(), QStringList{id});
    expectWritesRefused();

    client.reset();
    store.reset();
    disk.makeRoom();
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(orderList(), QStringList{id});
    EXPECT_NE(logIn().token, demo.token) << "writes go through again";
}

}  // namespace
