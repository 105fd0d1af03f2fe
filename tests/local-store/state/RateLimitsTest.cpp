#include "state/RateLimits.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrlQuery>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "LocalStore.h"
#include "accounts/OutsideLoginRoutes.h"
#include "carts/CartRoutes.h"
#include "catalog/Catalog.h"
#include "catalog/ProductFacts.h"
#include "catalog/ProductRoutes.h"
#include "daily-reports/ReportRoutes.h"
#include "local-store/AddressCrowd.h"
#include "local-store/ShippedStoreTest.h"
#include "person-centre/PersonCentreRoutes.h"
#include "person-centre/ProfileRoutes.h"
#include "server/StoreRequest.h"
#include "state/StateDatabase.h"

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
        return AddressCrowd::postFrom(store->port(), address, path, body);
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
         // A line added, then set aside: each changes the cart.
         [lines = cartLines(CartRoutes::kDeviceWritesPerDevice.most / 2 + 1, QString())](
             int n, const QString &device) {
             QJsonObject line = lines[n / 2].toObject();
             line["tokenContent"] = device;
             if (n % 2 == 0)
                 return std::pair{QStringLiteral("/cart/order/add"), QJsonDocument(QJsonArray{line})};
             line["isEnabled"] = "0";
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

        // One device takes its share, then another device its own, until the address has had its own;
        // ten seconds pass now and then, as one address's share of a kind's ten seconds is smaller.
        int device = 0;
        for (int sent = 0; sent < paced.perAddress.most; ++sent) {
            if (sent > 0 && sent % 20 == 0) advanceStoreClock(11);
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

// A write that needs no account, refused for what it asks, and then a write of the same kind that is
// taken, from the same address and device.
struct RefusedWrite {
    const char *name;
    int tries;  // as many as the pace that would count them allows
    std::function<std::pair<QString, QJsonDocument>(int n)> refused;
    QString why;
    std::pair<QString, QJsonDocument> taken;
};

// A refused write adds nothing to the state, so it counts for no pace and spends nothing of the budget: a
// stranger's junk (cart lines of SKUs no product has, the longest texts the store reads) leaves the
// caller, and everyone else, the writes they may make.
TEST_F(AnonymousWritesStoreTest, ARefusedWriteCountsForNoPaceAndSpendsNothing)
{
    const QJsonObject line = cartLines(1, QStringLiteral("junk-device")).first().toObject();
    const auto cart = [line](const QString &skuProps) {
        QJsonArray lines;
        for (int i = 0; i < 20; ++i) {
            QJsonObject junk = line;
            junk["skuProps"] =
                skuProps.isEmpty() ? line["skuProps"].toString() : skuProps + QString::number(i);
            lines.append(junk);
            if (skuProps.isEmpty()) break;
        }
        return std::pair{QStringLiteral("/cart/order/add"), QJsonDocument(lines)};
    };
    const auto like = [](qint64 productId) {
        return std::pair{QStringLiteral("/product/praise"),
                         QJsonDocument(QJsonObject{
                             {"productId", productId}, {"token", ""}, {"tokenContent", "junk-liker"}})};
    };
    const auto praise = [](int dailyId) {
        return std::pair{QStringLiteral("/news/praise"),
                         QJsonDocument(QJsonObject{{"dailyId", dailyId}, {"tokenContent", "junk-praiser"}})};
    };
    const auto authorize = [](const QString &platform) {
        return std::pair{QStringLiteral("/outside-login/authorize"),
                         QJsonDocument(QJsonObject{{"platform", platform}, {"account", "junk"}})};
    };
    ASSERT_EQ(post(praise(501).first, praise(501).second)["status"].toInt(), 0);
    const RefusedWrite writes[] = {
        {"a device's cart of SKUs no product has", CartRoutes::kDeviceWritesPerDevice.most,
         [&](int n) {
             return cart(QString(StoreRequest::kMaxTextLength - 4, QChar(u'x')) + QString::number(n));
         },
         "该商品已下架或规格已变更", cart(QString())},
        {"a like of a product the catalogue lacks", ProductRoutes::kDeviceLikesPerDevice.most,
         [&](int) { return like(999999); }, "商品不存在", like(1051)},
        {"a praise of a report the device praised", ReportRoutes::kDevicePraisesPerDevice.most,
         [&](int) { return praise(501); }, "已经赞过这篇日报了", praise(502)},
        {"an authorisation on a platform the provider lacks",
         OutsideLoginRoutes::kAuthorizationsPerAddress.most,
         [&](int) { return authorize(QStringLiteral("nowhere")); }, "未知的平台或账号", authorize("qq")},
    };
    for (const RefusedWrite &write : writes) {
        SCOPED_TRACE(write.name);
        for (int n = 0; n < write.tries; ++n) {
            const auto [path, body] = write.refused(n);
            const QJsonObject answer = post(path, body);
            ASSERT_EQ(answer["errorInfo"].toString().toStdString(), write.why.toStdString()) << n;
        }
        const QJsonObject answer = post(write.taken.first, write.taken.second);
        EXPECT_EQ(answer["status"].toInt(), 0) << answer["errorInfo"].toString().toStdString();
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

// Who makes a write that needs no account: an address, a device and a number of their own.
struct Writer {
    QString address;
    QString device;
    int n = 0;
    QJsonObject prepared;  // the answer of the call the write needs first, if any
};

// A write that needs no account, made with the longest texts it takes, and the plain refusal of it once
// the store-wide budget is spent. Some need another such write first (prepare): a token, an
// authorisation.
struct AnonymousWrite {
    const char *name;
    std::function<QJsonObject(const Writer &)> write;
    std::function<QJsonObject(const Writer &)> prepare = {};
    int refusalStatus = 1;
    QString refusal = QStringLiteral("当前操作的人太多，请稍后再试");
};

const QString kTwentyCharacters(20, QChar(u'名'));

QString phoneOf(int n) { return QStringLiteral("139%1").arg(n, 8, 10, QLatin1Char('0')); }

// A device's name as long as the store takes, in three-byte characters.
QString longDevice(const QString &name)
{
    return name.leftJustified(StoreRequest::kMaxDeviceIdLength, QChar(u'设'));
}

class StoreWideBudgetStoreTest : public AnonymousWritesStoreTest {
protected:
    void SetUp() override
    {
        AnonymousWritesStoreTest::SetUp();
        // The windows move only as the test moves the store's clock.
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        store->setNow([start] { return start; });
    }

    QJsonObject getFrom(const QString &address, const QString &path, const QUrlQuery &query = {})
    {
        AddressCrowd one(store->port());
        one.get(address, path + (query.isEmpty() ? QString() : "?" + query.toString(QUrl::FullyEncoded)));
        return one.answers().front();
    }

    // The bytes the state's tables and indexes take.
    qint64 stateBytes()
    {
        QString error;
        const auto state = StateDatabase::open(stateDir.path(), false, &error);
        EXPECT_TRUE(state) << error.toStdString();
        if (!state) return 0;
        return (state->value("PRAGMA page_count").toLongLong() -
                state->value("PRAGMA freelist_count").toLongLong()) *
               state->value("PRAGMA page_size").toLongLong();
    }

    // Its answer, whether it needs a call first or not.
    QJsonObject make(const AnonymousWrite &kind, Writer writer)
    {
        if (kind.prepare) {
            writer.prepared = kind.prepare(writer);
            if (writer.prepared["status"].toInt() != 0) return writer.prepared;
        }
        return kind.write(writer);
    }

    std::vector<AnonymousWrite> writes()
    {
        const QJsonObject line = cartLines(1, QString()).first().toObject();
        const auto authorize = [this](const Writer &writer) {
            return postFrom(writer.address, "/outside-login/authorize",
                            QJsonDocument(QJsonObject{{"platform", "qq"}, {"account", writer.device}}));
        };
        const auto smsToken = [this](const Writer &writer) {
            return getFrom(writer.address, "/sms/generateSMSToken");
        };
        return {
            {"feedback",
             [this](const Writer &writer) {
                 return postFrom(writer.address, "/insertSuggest",
                                 QJsonDocument(feedback({{"content", QString(200, QChar(u'意'))},
                                                         {"mobilephone", "13800138000"},
                                                         {"qq", "12345678901"},
                                                         {"version", kTwentyCharacters},
                                                         {"appVersion", kTwentyCharacters}})));
             }},
            {"an outside account's authorisation", authorize},
            {"an outside login",
             [this](const Writer &writer) {
                 return postFrom(writer.address, "/login4platform",
                                 QJsonDocument(QJsonObject{{"deviceId", writer.device},
                                                           {"platformId", "2"},
                                                           {"openId", writer.prepared["uid"]},
                                                           {"screenName", kTwentyCharacters},
                                                           {"mobilephone", ""},
                                                           {"tokenContent", writer.device},
                                                           {"level", "1"},
                                                           {"accessToken", writer.prepared["accessToken"]}}));
             },
             authorize},
            {"a device's cart",
             [this, line](const Writer &writer) {
                 QJsonObject own = line;
                 own["tokenContent"] = writer.device;
                 return postFrom(writer.address, "/cart/order/add", QJsonDocument(QJsonArray{own}));
             }},
            {"an SMS token", smsToken},
            {"an SMS send",
             [this](const Writer &writer) {
                 return getFrom(
                     writer.address, "/sendToPhoneWithToken",
                     QUrlQuery{{"token", writer.prepared["token"].toString()}, {"phone", phoneOf(writer.n)}});
             },
             smsToken, -42, QStringLiteral("发送验证码的人太多，请稍后再试")},
            {"an SMS code's check",
             [this](const Writer &writer) {
                 const QJsonObject check =
                     postFrom(writer.address, "/setPsword",
                              QJsonDocument(QJsonObject{{"mobilephone", phoneOf(writer.n)},
                                                        {"token", QString(64, QChar(u'0'))},
                                                        {"code", "0000"},
                                                        {"passwd", "secret1"},
                                                        {"deviceId", writer.device},
                                                        {"tokenContent", writer.device}}));
                 // A check made answers that the code is wrong.
                 return check["errorInfo"].toString() == "验证码输入错误" ? QJsonObject{{"status", 0}}
                                                                          : check;
             }},
            {"a device's praise of a report",
             [this](const Writer &writer) {
                 return postFrom(
                     writer.address, "/news/praise",
                     QJsonDocument(QJsonObject{{"dailyId", 501}, {"tokenContent", writer.device}}));
             }},
            {"a device's like of a product",
             [this](const Writer &writer) {
                 return postFrom(writer.address, "/product/praise",
                                 QJsonDocument(QJsonObject{
                                     {"productId", 1051}, {"token", ""}, {"tokenContent", writer.device}}));
             }},
        };
    }
};

// Whatever number of addresses and devices a stranger uses, the writes that need no account add less than
// a megabyte to the state in any ten seconds: once they reach the store-wide bound each kind is refused,
// plainly, to the stranger and to a shopper whose write is as large alike, until ten seconds have passed.
TEST_F(StoreWideBudgetStoreTest, EveryWriteWithoutAnAccountStopsAtTheStoreWideBoundFromAnyAddress)
{
    const QString general = QStringLiteral("当前操作的人太多，请稍后再试");
    int round = 0;
    for (const AnonymousWrite &kind : writes()) {
        SCOPED_TRACE(kind.name);
        ++round;
        // No longer an address than the stranger's.
        Writer shopper{"127.200.200.200", longDevice("shopper"), 9999, {}};
        if (kind.prepare) shopper.prepared = kind.prepare(shopper);
        const qint64 before = stateBytes();
        int taken = 0;
        QJsonObject refused;
        for (; taken < 1500 && refused.isEmpty(); ++taken) {
            const QJsonObject answer = make(
                kind, {QStringLiteral("127.%1.%2.%3").arg(100 + round).arg(taken / 250).arg(taken % 250 + 1),
                       longDevice(QStringLiteral("%1-%2-").arg(round).arg(taken)),
                       taken,
                       {}});
            if (answer["status"].toInt() != 0) refused = answer;
        }
        EXPECT_GE(taken, 50) << "shoppers still write";
        EXPECT_TRUE(refused["errorInfo"] == general || refused["errorInfo"] == kind.refusal)
            << refused["errorInfo"].toString().toStdString();
        EXPECT_TRUE(refused["status"].toInt() == 1 || refused["status"].toInt() == kind.refusalStatus);
        EXPECT_LT(stateBytes() - before, 1'000'000);

        const QJsonObject heard = kind.write(shopper);
        EXPECT_EQ(heard["status"].toInt(), kind.refusalStatus) << "a shopper hears the same";
        EXPECT_EQ(heard["errorInfo"].toString(), kind.refusal);
        advanceStoreClock(11);
        EXPECT_EQ(make(kind, shopper)["status"].toInt(), 0) << "ten seconds on";
    }
}

// One address, however many devices it names, spends at most its share of a kind of write, so the
// kind stays open to everyone else; and a kind spent whole by a crowd of addresses leaves the other
// kinds their room: a new number still gets its SMS token and code. Each crowd sends at once.
TEST_F(StoreWideBudgetStoreTest, OneAddressSpendsOnlyItsShareAndASpentKindStarvesNoOther)
{
    const QJsonArray lines = cartLines(20, QString());
    const auto add = [&](AddressCrowd &crowd, const QString &address, const QString &device) {
        QJsonArray own;
        for (const QJsonValue &line : lines) {
            QJsonObject mine = line.toObject();
            mine["tokenContent"] = device;
            own.append(mine);
        }
        crowd.post(address, QStringLiteral("/cart/order/add"), QJsonDocument(own));
    };
    const auto refusals = [](const std::vector<QJsonObject> &answers) {
        std::set<std::string> texts;
        for (const QJsonObject &answer : answers) {
            if (answer["status"].toInt() != 0) texts.insert(answer["errorInfo"].toString().toStdString());
        }
        return texts;
    };
    const qint64 before = stateBytes();

    AddressCrowd stranger(store->port());
    for (int i = 0; i < 30; ++i)
        add(stranger, QStringLiteral("127.0.0.9"), longDevice(QStringLiteral("stranger-%1-").arg(i)));
    EXPECT_EQ(refusals(stranger.answers()), std::set<std::string>{"操作太频繁，请稍后再试"})
        << "its share is spent";
    AddressCrowd shopper(store->port());
    add(shopper, QStringLiteral("127.0.0.10"), longDevice(QStringLiteral("shopper")));
    EXPECT_EQ(shopper.answers().front()["status"].toInt(), 0) << "another address adds on";

    AddressCrowd crowd(store->port());
    for (int i = 0; i < 200; ++i)
        add(crowd, QStringLiteral("127.0.1.%1").arg(i + 1), longDevice(QStringLiteral("crowd-%1-").arg(i)));
    EXPECT_TRUE(refusals(crowd.answers()).count("当前操作的人太多，请稍后再试")) << "the kind is spent";
    EXPECT_LT(stateBytes() - before, 1'000'000);

    AddressCrowd newcomers(store->port());
    for (int i = 0; i < 60; ++i)
        newcomers.get(QStringLiteral("127.0.4.%1").arg(i + 1), QStringLiteral("/sms/generateSMSToken"));
    const std::vector<QJsonObject> tokens = newcomers.answers();
    EXPECT_EQ(refusals(tokens), std::set<std::string>{}) << "new numbers get their SMS tokens";
    const QJsonObject sent =
        getFrom(QStringLiteral("127.0.4.1"), QStringLiteral("/sendToPhoneWithToken"),
                QUrlQuery{{"token", tokens.front()["token"].toString()}, {"phone", phoneOf(1)}});
    EXPECT_EQ(sent["status"].toInt(), 0) << sent["errorInfo"].toString().toStdString();
    EXPECT_EQ(postFrom(QStringLiteral("127.0.4.1"), "/news/praise",
                       QJsonDocument(QJsonObject{{"dailyId", 501}, {"tokenContent", "praiser"}}))["status"]
                  .toInt(),
              0);
}

// The windows count what was spent up to now, never after: spending dated ahead of the clock (written
// while the store's clock ran ahead, before a restart set it back) refuses nobody.
TEST_F(StoreWideBudgetStoreTest, SpendingDatedAfterNowCountsNoMore)
{
    const AnonymousWrite feedbackKind = writes().front();
    advanceStoreClock(2 * 3600);
    QJsonObject refused;
    for (int n = 0; n < 500 && refused.isEmpty(); ++n) {
        const QJsonObject answer =
            make(feedbackKind,
                 {QStringLiteral("127.0.2.%1").arg(n % 250 + 1), QStringLiteral("device-%1").arg(n), n, {}});
        if (answer["status"].toInt() != 0) refused = answer;
    }
    ASSERT_FALSE(refused.isEmpty()) << "the kind was spent";
    QJsonObject paced;
    for (int n = 0; n <= OutsideLoginRoutes::kAuthorizationsPerAddress.most && paced.isEmpty(); ++n) {
        const QJsonObject answer =
            postFrom(QStringLiteral("127.0.0.12"), "/outside-login/authorize",
                     QJsonDocument(QJsonObject{{"platform", "qq"}, {"account", QString::number(n)}}));
        if (answer["status"].toInt() != 0) paced = answer;
    }
    ASSERT_FALSE(paced.isEmpty()) << "the address's pace was spent";

    start();
    EXPECT_EQ(
        make(feedbackKind, {QStringLiteral("127.0.3.1"), QStringLiteral("device"), 0, {}})["status"].toInt(),
        0);
    EXPECT_EQ(postFrom(QStringLiteral("127.0.0.12"), "/outside-login/authorize",
                       QJsonDocument(QJsonObject{{"platform", "qq"}, {"account", "again"}}))["status"]
                  .toInt(),
              0);
}

}  // namespace
