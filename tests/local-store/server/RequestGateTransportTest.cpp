#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <thread>

#include "LocalStore.h"
#include "local-store/Crowd.h"
#include "local-store/OrderStoreFixture.h"
#include "local-store/RawConnection.h"

namespace {

QByteArray json(const QJsonObject &object) { return QJsonDocument(object).toJson(); }

class StoreTransportTest : public OrderStoreFixture {
protected:
    QByteArray ownHost() const { return "127.0.0.1:" + QByteArray::number(store->port()); }
};

// A page in a browser may post to any address without asking: a form, or text/plain, with the page's
// own Origin, and, once its host name is rebound to 127.0.0.1, with that name as the Host.
TEST_F(StoreTransportTest, APageInABrowserCannotDriveTheStore)
{
    const QString id = order(1021);
    const QByteArray cancel =
        json({{"token", demo.token}, {"userId", QString::number(demo.userId)}, {"orderId", id}});
    const QByteArray boundary = "b0undary";
    const QByteArray form = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\n" +
                            demo.token.toUtf8() + "\r\n--" + boundary +
                            "\r\nContent-Disposition: form-data; name=\"orderId\"\r\n\r\n" + id.toUtf8() +
                            "\r\n--" + boundary + "--\r\n";
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    struct Case {
        const char *name;
        QByteArray body;
        Headers headers;
        int httpStatus;
    };
    const Case cases[] = {
        {"text/plain from a page of another site", cancel,
         Headers{{"Content-Type", "text/plain"}, {"Origin", "http://shop.example"}, {"Host", "shop.example"}},
         403},
        {"a host name rebound to loopback", cancel,
         Headers{{"Host", "rebound.example:" + ownHost().split(':')[1]}}, 403},
        {"JSON from a page of another site", cancel, Headers{{"Origin", "http://shop.example"}}, 403},
        {"a form post from a page of another site", form,
         Headers{{"Content-Type", "multipart/form-data; boundary=" + boundary}, {"Origin", "null"}}, 403},
        {"text/plain", cancel, Headers{{"Content-Type", "text/plain"}}, 415},
        {"a url-encoded form", "token=" + demo.token.toUtf8() + "&orderId=" + id.toUtf8(),
         Headers{{"Content-Type", "application/x-www-form-urlencoded"}}, 415},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HttpAnswer answer = client->call("POST", "/order/cancel", c.body, c.headers);
        EXPECT_EQ(answer.status, c.httpStatus);
        EXPECT_EQ(answer.json()["status"].toInt(), c.httpStatus);
        EXPECT_EQ(orderType(id), 0) << "still awaiting payment";
    }

    const HttpAnswer fromItsOwnPage =
        client->call("POST", "/order/cancel", cancel,
                     {{"Origin", "http://" + ownHost()}, {"Host", "localhost:" + ownHost().split(':')[1]}});
    EXPECT_EQ(fromItsOwnPage.status, 200);
    EXPECT_EQ(fromItsOwnPage.json()["status"].toInt(), 0);
    EXPECT_NE(orderType(id), 0);
}

TEST_F(StoreTransportTest, ABodyPastTheLimitIsRefusedBeforeItIsSent)
{
    RawConnection connection(store->port());
    connection.send(requestHead("POST", "/login", store->port(),
                                "Content-Type: application/json\r\nContent-Length: 1073741824\r\n") +
                    QByteArray(64 * 1024, ' '));
    EXPECT_EQ(connection.status(), 413);
    connection.readUntilClosed();
    EXPECT_TRUE(connection.closed());
}

TEST_F(StoreTransportTest, AMalformedContentLengthIsABadRequest)
{
    for (const QByteArray &length :
         {QByteArray("abc"), QByteArray("-1"), QByteArray("1.5"), QByteArray("0x10"), QByteArray("12 34"),
          QByteArray("99999999999999999999999"), QByteArray("2\r\nContent-Length: 3")}) {
        SCOPED_TRACE(length.toStdString());
        RawConnection connection(store->port());
        connection.send(requestHead("POST", "/home/v4", store->port(),
                                    "Content-Type: application/json\r\nContent-Length: " + length + "\r\n") +
                        "{}");
        EXPECT_EQ(connection.status(), 400);
    }
}

// Logging in hashes the password, a third of a second's work at the cost a real store uses.
TEST(StoreLoginLoad, OtherCallsAreAnsweredWhileLoginsHashTheirPasswords)
{
    QString error;
    const std::unique_ptr<LocalStore> store = LocalStore::create(
        {LocalStore::shippedDataFolder(), QString(), false, secrets::HashCost::Standard}, &error);
    ASSERT_TRUE(store) << error.toStdString();
    ASSERT_NE(store->listen(0), 0);
    // Three times as many as the store hashes at once (one per core), so that once the first is in,
    // others are still waiting for their hash whether the store hashes them together or in turn. Each
    // of a number of its own: one number has only so many passwords weighed at once.
    const size_t count = 3 * std::max(2u, std::thread::hardware_concurrency());
    Crowd logins;
    for (size_t i = 0; i < count; ++i) {
        const QString number = QStringLiteral("139%1").arg(i, 8, 10, QLatin1Char('0'));
        logins.post(store->origin() + "/login",
                    QJsonDocument(QJsonObject{{"mobilephone", number}, {"passwd", Accounts::kDemoPassword}}));
    }
    ASSERT_TRUE(pumpUntil([&] { return logins.finished() > 0; }, 15'000));
    StoreClient other(store->origin());
    EXPECT_EQ(other.call("GET", "/user/cutime").status, 200);
    EXPECT_LT(logins.finished(), count) << "the call waited for every login";

    ASSERT_TRUE(logins.waitForAll(30'000));
    for (const QJsonObject &answer : logins.answers())
        EXPECT_EQ(answer["errorInfo"].toString(), "账号或密码错误") << "weighed, and no account's";
}

}  // namespace
