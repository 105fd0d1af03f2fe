#include "state/RateLimits.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>
#include <optional>

#include "LocalStore.h"
#include "accounts/OutsideLoginRoutes.h"
#include "carts/CartRoutes.h"
#include "catalog/Catalog.h"
#include "catalog/ProductFacts.h"
#include "catalog/ProductRoutes.h"
#include "daily-reports/ReportRoutes.h"
#include "local-store/RawConnection.h"
#include "local-store/ShippedStoreTest.h"
#include "person-centre/PersonCentreRoutes.h"
#include "person-centre/ProfileRoutes.h"

namespace {

// A caller on another address of the loopback network: another client as far as the store can tell.
const QString kOtherAddress = QStringLiteral("127.0.0.2");

QJsonObject feedback(const QJsonObject &changes = {})
{
    QJsonObject body{
        {"token", ""},   {"userId", ""},     {"content", "很好用"},        {"mobilephone", " "},
        {"qq", "12345"}, {"version", "9.0"}, {"versionName", "iOS正式版"}, {"appVersion", "2.3.0"}};
    for (auto it = changes.begin(); it != changes.end(); ++it) body.insert(it.key(), it.value());
    return body;
}

// What a caller without an account may write, over real HTTP.
class AnonymousWritesStoreTest : public KeptStoreTest {
protected:
    // A JSON POST from `address`, on a connection of its own; its answer.
    QJsonObject postFrom(const QString &address, const QString &path, const QJsonDocument &body)
    {
        RawConnection connection(store->port(), QHostAddress(address));
        const QByteArray bytes = body.toJson(QJsonDocument::Compact);
        connection.send(
            requestHead("POST", path.toLatin1(), store->port(),
                        "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                            QByteArray::number(bytes.size()) + "\r\n") +
            bytes);
        const QByteArray answer = connection.readUntilClosed();
        return QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
    }

    QJsonObject post(const QString &path, const QJsonDocument &body)
    {
        const HttpAnswer answer = client->call("POST", path, body.toJson());
        EXPECT_EQ(answer.status, 200) << path.toStdString();
        return answer.json();
    }

    void advanceStoreClock(qint64 seconds)
    {
        EXPECT_EQ(
            client->post(QStringLiteral("/_store/clock/advance"), {{"seconds", seconds}})["status"].toInt(),
            0);
    }

    // An outside login of a new outside account under `screenName`.
    QJsonObject outsideLogin(const QString &account, const QString &screenName)
    {
        const QJsonObject given = client->post(QStringLiteral("/outside-login/authorize"),
                                               {{"platform", "qq"}, {"account", account}});
        EXPECT_EQ(given["status"].toInt(), 0);
        return client->post(QStringLiteral("/login4platform"), {{"deviceId", "111"},
                                                                {"platformId", "2"},
                                                                {"openId", given["uid"]},
                                                                {"screenName", screenName},
                                                                {"mobilephone", ""},
                                                                {"tokenContent", "device"},
                                                                {"level", "1"},
                                                                {"accessToken", given["accessToken"]}});
    }

    // `count` cart lines of different goods on sale, for the device's cart: none of the flash sale,
    // whose allotments run out.
    QJsonArray cartLines(int count, const QString &device)
    {
        QString error;
        const std::optional<Catalog> catalog =
            Catalog::load(LocalStore::shippedDataFolder() + "/catalog.json", &error);
        EXPECT_TRUE(catalog) << error.toStdString();
        QFile feed(LocalStore::shippedDataFolder() + "/home.json");
        EXPECT_TRUE(feed.open(QIODevice::ReadOnly));
        QSet<qint64> flash;
        for (const QJsonValue &sold :
             QJsonDocument::fromJson(feed.readAll())["flashSale"]["products"].toArray())
            flash.insert(sold["productId"].toInteger());
        QJsonArray lines;
        for (const Catalog::Product &product :
             catalog ? catalog->products() : std::vector<Catalog::Product>()) {
            if (flash.contains(product.productId)) continue;
            const ProductFacts facts(product);
            for (const ProductFacts::Sku &sku : facts.skus()) {
                if (lines.size() == count) return lines;
                if (sku.stock > 0)
                    lines.append(QJsonObject{{"token", ""},
                                             {"userId", "0"},
                                             {"tokenContent", device},
                                             {"productId", QString::number(product.productId)},
                                             {"skuProps", sku.skuProps},
                                             {"count", "1"},
                                             {"isFlash", "0"}});
            }
        }
        ADD_FAILURE() << "the catalogue has fewer than " << count << " SKUs on sale";
        return lines;
    }
};

// A write that needs no account, and the pace the store keeps it to.
struct PacedWrite {
    const char *name;
    RateLimits::Rule perAddress;
    std::optional<RateLimits::Rule> perDevice;
    // The n-th write of `device` (each valid on its own): path and body.
    std::function<std::pair<QString, QJsonDocument>(int n, const QString &device)> write;
    QString refusal;
};

TEST_F(AnonymousWritesStoreTest, EveryWriteWithoutAnAccountIsPacedPerAddressAndPerDevice)
{
    const PacedWrite writes[] = {
        {"feedback", PersonCentreRoutes::kFeedbackPerAddress, std::nullopt,
         [](int, const QString &) {
             return std::pair{QStringLiteral("/insertSuggest"), QJsonDocument(feedback())};
         },
         "意见提交太频繁，请一小时后再试"},
        {"an outside account's authorisation", OutsideLoginRoutes::kAuthorizationsPerAddress, std::nullopt,
         [](int n, const QString &device) {
             return std::pair{
                 QStringLiteral("/outside-login/authorize"),
                 QJsonDocument(QJsonObject{{"platform", "sina"}, {"account", device + QString::number(n)}})};
         },
         "授权太频繁，请一小时后再试"},
        {"a device's cart", CartRoutes::kDeviceWritesPerAddress, CartRoutes::kDeviceWritesPerDevice,
         [](int n, const QString &device) {
             const QJsonObject line{
                 {"token", ""},         {"userId", "0"},      {"tokenContent", device},
                 {"productId", "1051"}, {"skuProps", "none"}, {"isEnabled", n % 2 == 0 ? "0" : "1"}};
             return std::pair{QStringLiteral("/cart/order/enable"), QJsonDocument(QJsonArray{line})};
         },
         "操作太频繁，请稍后再试"},
        {"a device's praise of a report", ReportRoutes::kDevicePraisesPerAddress,
         ReportRoutes::kDevicePraisesPerDevice,
         [](int n, const QString &device) {
             return std::pair{
                 n % 2 == 0 ? QStringLiteral("/news/praise") : QStringLiteral("/news/praise/cancel"),
                 QJsonDocument(QJsonObject{{"dailyId", 501}, {"tokenContent", device}})};
         },
         "点赞太频繁，请稍后再试"},
        {"a device's like of a product", ProductRoutes::kDeviceLikesPerAddress,
         ProductRoutes::kDeviceLikesPerDevice,
         [](int n, const QString &device) {
             return std::pair{
                 n % 2 == 0 ? QStringLiteral("/product/praise") : QStringLiteral("/product/praise/cancel"),
                 QJsonDocument(QJsonObject{{"productId", 1051}, {"token", ""}, {"tokenContent", device}})};
         },
         "点赞太频繁，请稍后再试"},
    };
    for (const PacedWrite &paced : writes) {
        SCOPED_TRACE(paced.name);
        const int perDevice = paced.perDevice ? paced.perDevice->most : paced.perAddress.most;
        const auto send = [&](int n, int device) {
            const auto [path, body] = paced.write(n, QStringLiteral("device-%1").arg(device));
            return post(path, body);
        };
        const auto refused = [&](const QJsonObject &answer) {
            EXPECT_NE(answer["status"].toInt(), 0);
            EXPECT_NE(answer["status"].toInt(), -6) << "a refusal of pace, not of a session";
            EXPECT_EQ(answer["errorInfo"].toString(), paced.refusal);
        };

        // One device takes its share, then another device its own, until the address has had its own.
        int device = 0;
        for (int sent = 0; sent < paced.perAddress.most; ++sent) {
            if (sent > 0 && sent % perDevice == 0) {
                refused(send(perDevice, device));
                ++device;
            }
            const QJsonObject answer = send(sent % perDevice, device);
            ASSERT_EQ(answer["status"].toInt(), 0)
                << sent << ": " << answer["errorInfo"].toString().toStdString();
        }
        refused(send(0, device + 1));

        const auto [path, body] = paced.write(0, QStringLiteral("device-elsewhere"));
        EXPECT_EQ(postFrom(kOtherAddress, path, body)["status"].toInt(), 0) << "another address writes on";
        advanceStoreClock(
            std::max(paced.perAddress.windowSeconds, paced.perDevice ? paced.perDevice->windowSeconds : 0));
        EXPECT_EQ(send(0, device + 2)["status"].toInt(), 0) << "once the window has passed";
    }
}

TEST_F(AnonymousWritesStoreTest, EveryWriteWithoutAnAccountIsBoundedInSize)
{
    const QString longest = QString(PersonCentreRoutes::kMaxVersionLength, QLatin1Char('9'));
    EXPECT_EQ(post("/insertSuggest", QJsonDocument(feedback({{"version", longest}})))["status"].toInt(), 0);
    EXPECT_EQ(post("/insertSuggest", QJsonDocument(feedback({{"appVersion", longest}})))["status"].toInt(),
              0);
    EXPECT_EQ(post("/insertSuggest", QJsonDocument(feedback({{"version", longest + "9"}})))["status"].toInt(),
              1);
    EXPECT_EQ(
        post("/insertSuggest", QJsonDocument(feedback({{"appVersion", longest + "9"}})))["status"].toInt(),
        1);

    // A name is as long as a profile's nickname may be, counted in characters.
    QString twentyCharacters;
    for (int i = 0; i < ProfileRoutes::kMaxNameLength; ++i) twentyCharacters += QString::fromUcs4(U"𠀀");
    const QJsonObject named = outsideLogin("wide", twentyCharacters);
    ASSERT_EQ(named["status"].toInt(), 0) << named["errorInfo"].toString().toStdString();
    EXPECT_EQ(named["user"].toObject()["userName"].toString(), twentyCharacters);
    const QJsonObject tooLong =
        outsideLogin("long", QString(ProfileRoutes::kMaxNameLength + 1, QChar(u'名')));
    EXPECT_EQ(tooLong["status"].toInt(), 1);
    EXPECT_EQ(tooLong["errorInfo"].toString(), "昵称不能超过20个字");

    QJsonArray lines = cartLines(Carts::kMaxLines + 1, "full-device");
    const QJsonValue oneMore = lines.takeAt(lines.size() - 1);
    const QJsonObject full = post("/cart/order/add", QJsonDocument(lines));
    ASSERT_EQ(full["status"].toInt(), 0) << full["errorInfo"].toString().toStdString();
    EXPECT_EQ(full["result"].toArray().size(), Carts::kMaxLines);
    const QJsonObject over = post("/cart/order/add", QJsonDocument(QJsonArray{oneMore}));
    EXPECT_EQ(over["status"].toInt(), 1);
    EXPECT_EQ(over["errorInfo"].toString(), "购物车最多放100种商品，请先登录");
    EXPECT_EQ(post("/cart/order/add", QJsonDocument(QJsonArray{lines.first()}))["status"].toInt(), 0)
        << "more of a line the cart holds";
}

}  // namespace
