/*
 * Launches the app delegate through LaunchFixture and checks what a launch leaves behind. This
 * covers the stored defaults, the two tables of the SQLite cart file, the configuration given to
 * the share, push and analytics services, and push registration per system version. The small
 * SQLite helpers open the cart file with the library itself, so the checks read the file rather
 * than the app's own cart code. The damaged-file tests expect the bad file to be moved to
 * ".corrupt-1" and a new one made. When the file cannot be made at all, the launch is expected to
 * go on.
 */
#include <QDir>
#include <QJsonArray>

#include <sqlite3.h>

#include "ui/shared/CartFile.h"

#include "LaunchFixture.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

using platform::UserDefaults;
using platform::Value;

namespace {

// Column names per table, read back from the file with SQLite itself.
std::map<QString, QStringList> tablesIn(const QString &path)
{
    std::map<QString, QStringList> tables;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                           "WHERE m.type = 'table' ORDER BY m.name, p.cid",
                           -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite returns column text as UTF-8, which is turned into a QString.
            const auto text = [statement](int column) {
                return QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
            };
            tables[text(0)].append(text(1));
        }
        sqlite3_finalize(statement);
    }
    // Called even when the open fails, because SQLite may still hand back a handle that needs
    // closing. A null handle is a no-op.
    sqlite3_close(db);
    return tables;
}

int execute(const QString &path, const char *sql)
{
    // Opens read-write and returns sqlite3_exec's code: SQLITE_OK on success.
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return result;
}

// The first whole number a query gives, or -1.
qint64 numberFrom(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
    // Stays -1 when the open, the prepare or the first step fails, or when the query gives no row.
    qint64 number = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        number = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return number;
}

// The expected columns in declared order. The std::map keys by table name, so the comparison with
// tablesIn does not depend on the order SQLite lists the tables.
const std::map<QString, QStringList> kCartTables = {
    {"ProductList",
     {"productId", "productName", "skuProps", "imageUrl", "money", "buycount", "buyMax", "recommend",
      "descriptionUrl", "indexStr", "vendorId", "isFlash", "flashPrice", "flashEndTime", "postPice"}},
    {"ProList", {"proName", "proValue", "productId", "indexStr"}},
};

class AppDelegateLaunchTest : public LaunchFixture {};

TEST_F(AppDelegateLaunchTest, FirstLaunchLeavesExactlyTheFirstLaunchKeys)
{
    const auto delegate = launch();

    QJsonObject expected{
        {"newNoti", "2"},
        {"Version", "2.3.0"},
        {"userId", "0"},
        {"token", ""},
        {"SELECTE_TAGS", QJsonArray()},
        {"dbIndex", "1"},
        {"CarLevel", "1"},
        {"waitPay", "0"},
        {"waitConsignee", "0"},
        {"waitJudge", "0"},
        {"VersionInSandBox", "230"},
    };
    // MyIP varies from run to run, so it is only checked to be a string and then removed before
    // the exact comparison.
    QJsonObject stored = defaultsOnDisk();
    EXPECT_TRUE(stored.value("MyIP").isString());
    stored.remove("MyIP");
    EXPECT_EQ(stored, expected);
    // The promotion call replaced the short version with the build version of the last launch: none.
    EXPECT_EQ(delegate->currentVersion, QString());
    EXPECT_TRUE(delegate->isFirstGround);
    EXPECT_EQ(delegate->shopTime, 0);
}

TEST_F(AppDelegateLaunchTest, FirstLaunchCreatesTheTwoCartTables)
{
    launch();

    EXPECT_EQ(tablesIn(cartPath()), kCartTables);
}

TEST_F(AppDelegateLaunchTest, LaterLaunchKeepsTheCartAndItsRows)
{
    launch();
    // A row is added between launches, so the second launch must find the tables already there and
    // leave them as they are.
    ASSERT_EQ(execute(cartPath(),
                      "INSERT INTO ProList (proName, proValue, productId, indexStr) "
                      "VALUES ('颜色', '红', '88', '1')"),
              SQLITE_OK);
    launch();

    EXPECT_EQ(tablesIn(cartPath()), kCartTables);
    EXPECT_EQ(execute(cartPath(), "DELETE FROM ProList WHERE proValue = '红'"), SQLITE_OK);
}

TEST_F(AppDelegateLaunchTest, LaterLaunchSeedsOnlyWhatIsAbsentOrReset)
{
    // Each case sets one key and launches. The results show the rules: empty token and userId stay
    // empty; CarLevel and dbIndex are seeded only when absent, empty or "0" (dbIndex), and a
    // number 2 stays a number; newNoti, the wait counters and Version are written on every launch.
    const struct {
        const char *key;
        Value before;
        Value after;
    } cases[] = {
        {"token", "", ""},  // a logout leaves both present and empty
        {"userId", "", ""},
        {"token", "abc", "abc"},
        {"userId", "42", "42"},
        {"SELECTE_TAGS", Value::Array{"5"}, Value::Array{"5"}},
        {"CarLevel", Value(), "1"},
        {"CarLevel", "", "1"},
        {"CarLevel", "2", "2"},
        {"CarLevel", 2, 2},
        {"dbIndex", Value(), "1"},
        {"dbIndex", "0", "1"},
        {"dbIndex", "7", "7"},
        {"newNoti", "0", "2"},
        {"waitPay", "4", "0"},
        {"waitConsignee", 2, "0"},
        {"Version", "1.0.0", "2.3.0"},
    };
    UserDefaults &defaults = UserDefaults::standard();
    for (const auto &c : cases) {
        const QString key = QLatin1String(c.key);
        // Removed first, so a case with a missing before value really starts without the key.
        defaults.remove(key);
        if (!c.before.isMissing()) {
            defaults.set(key, c.before);
        }
        launch();
        EXPECT_EQ(defaults.value(key), c.after) << c.key << " was " << c.before.toJson().toStdString();
    }
}

TEST_F(AppDelegateLaunchTest, OutsideServicesAreConfiguredFromTheSettings)
{
    platform::Settings settings = platform::Settings::defaults();
    settings.hosts.webSite = QStringLiteral("http://shop.example");
    settings.keys.weChatAppSecret = QStringLiteral("ffffffffffffffffffffffffffffffff");
    settings.keys.pushAccessId = 2100000001;
    settings.keys.pushAccessKey = QStringLiteral("ZZZZ11112222");
    useSettings(settings);
    platform::LaunchOptions options;
    options.remoteNotification =
        Value::Object{{"productId", "88"}, {"aps", Value::Object{{"alert", "新品"}}}};

    // The launch options carry a remote notification, which must reach both the push client and
    // the delegate's userDicForMessege.
    const auto delegate = launch(options);

    const platform::ShareConfiguration &share = platform::ShareService::shared().configuration();
    EXPECT_EQ(share.appKey, settings.keys.shareAppKey);
    EXPECT_TRUE(share.logEnabled);
    EXPECT_EQ(share.weChatAppId, settings.keys.weChatAppId);
    EXPECT_EQ(share.weChatAppSecret, QStringLiteral("ffffffffffffffffffffffffffffffff"));
    EXPECT_EQ(share.weChatUrl, QStringLiteral("http://shop.example"));
    EXPECT_EQ(share.qqAppId, settings.keys.qqAppId);
    EXPECT_EQ(share.qqAppKey, settings.keys.qqAppKey);
    EXPECT_EQ(share.qqUrl, QStringLiteral("http://shop.example"));
    EXPECT_TRUE(share.qqWebLoginWhenAppMissing);
    EXPECT_EQ(share.weiboAppKey, settings.keys.weiboAppKey);
    EXPECT_EQ(share.weiboRedirectUrl, settings.keys.weiboRedirectUrl);
    EXPECT_EQ(share.targetsHiddenWhenNotInstalled,
              QStringList({QStringLiteral("qq"), QStringLiteral("qzone"), QStringLiteral("wxsession"),
                           QStringLiteral("wxtimeline")}));

    const platform::PushClient &push = platform::PushClient::shared();
    EXPECT_TRUE(push.isStarted());
    EXPECT_EQ(push.accessId(), 2100000001u);
    EXPECT_EQ(push.accessKey(), QStringLiteral("ZZZZ11112222"));
    EXPECT_EQ(push.launchOptions().remoteNotification, options.remoteNotification);
    EXPECT_EQ(delegate->userDicForMessege, options.remoteNotification);

    // The first line of the analytics log is the session start.
    QFile log(dataFolder() + QStringLiteral("/analytics.jsonl"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QJsonObject session = QJsonDocument::fromJson(log.readLine()).object();
    EXPECT_EQ(session.value("kind").toString(), QStringLiteral("sessionStart"));
    EXPECT_EQ(session.value("channel").toString(), QStringLiteral("AppStore"));
    EXPECT_TRUE(session.value("crashReports").toBool());
}

TEST_F(AppDelegateLaunchTest, PushRegistrationFollowsTheSystemVersion)
{
    const struct {
        const char *systemVersion;
        bool withCategory;
    } cases[] = {{"9.0", true}, {"8.0", true}, {"10.3.1", true}, {"7.1", false}};
    for (const auto &c : cases) {
        platform::Settings settings = platform::Settings::defaults();
        settings.device.systemVersion = QLatin1String(c.systemVersion);
        useSettings(settings);
        // The shared push and notification objects are reset for each case, so registration counts
        // start at zero.
        platform::PushClient::shared() = {};
        platform::RemoteNotifications::shared() = {};
        const auto delegate = launch();
        platform::RemoteNotifications::shared().setDeviceTokenHandler([delegate](const QByteArray &token) {
            delegate->didRegisterForRemoteNotificationsWithDeviceToken(token);
        });
        // Runs the later turn in which the device token is delivered to the delegate.
        platform::Clock::shared().advance(0);  // the token arrives in a later turn

        const platform::RemoteNotifications &notifications = platform::RemoteNotifications::shared();
        EXPECT_EQ(notifications.registrationCount(), 1) << c.systemVersion;
        EXPECT_EQ(notifications.userNotificationSettings().has_value(), c.withCategory) << c.systemVersion;
        if (c.withCategory) {
            const platform::NotificationSettings &registered = *notifications.userNotificationSettings();
            EXPECT_EQ(registered.types, 7);
            ASSERT_EQ(registered.categories.size(), 1u);
            const platform::NotificationCategory &category = registered.categories[0];
            EXPECT_EQ(category.identifier, QStringLiteral("INVITE_CATEGORY"));
            for (const auto &actions : {category.defaultContextActions, category.minimalContextActions}) {
                ASSERT_EQ(actions.size(), 1u);
                EXPECT_EQ(actions[0].identifier, QStringLiteral("ACCEPT_IDENTIFIER"));
                EXPECT_EQ(actions[0].title, QStringLiteral("Accept"));
                EXPECT_TRUE(actions[0].activatesInForeground);
                EXPECT_FALSE(actions[0].destructive);
                EXPECT_FALSE(actions[0].authenticationRequired);
            }
        } else {
            // Without a category, the older system version registers its types directly.
            EXPECT_EQ(notifications.remoteNotificationTypes(), 7);
        }
        EXPECT_EQ(platform::PushClient::shared().channel(), QStringLiteral("appstore")) << c.systemVersion;
        EXPECT_EQ(platform::PushClient::shared().deviceToken().size(), 32) << c.systemVersion;
    }
}

TEST_F(AppDelegateLaunchTest, UnregisteredDeviceIsNotRegisteredAgain)
{
    // A device marked unregistered must not ask for notifications or get a token.
    platform::PushClient::shared().setUnregistered(true);
    launch();
    platform::Clock::shared().advance(0);

    EXPECT_EQ(platform::RemoteNotifications::shared().registrationCount(), 0);
    EXPECT_TRUE(platform::PushClient::shared().deviceToken().isEmpty());
}

TEST_F(AppDelegateLaunchTest, UnreadableCartFileIsMovedAsideAndMadeAnew)
{
    QDir().mkpath(dataFolder() + QStringLiteral("/Documents"));
    // 4096 bytes of 'x' cannot be read as a database. The moved-aside copy must hold exactly these
    // bytes.
    const QByteArray garbage(4096, 'x');
    {
        QFile file(cartPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    launch();

    QFile aside(cartPath() + QStringLiteral(".corrupt-1"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), garbage);
    EXPECT_EQ(tablesIn(cartPath()), kCartTables);
    EXPECT_EQ(defaultsOnDisk().value("dbIndex").toString(), QStringLiteral("1"));
}

// SQLite reads a page only when a query reaches it: a file whose schema page is intact opens and
// creates its tables as if nothing were wrong, and the damaged cart would be used as it is.
TEST_F(AppDelegateLaunchTest, CartFileWithADamagedTablePageIsMovedAsideAndMadeAnew)
{
    launch();
    ASSERT_EQ(execute(cartPath(), "INSERT INTO ProductList (productId, productName) VALUES ('9', '围巾')"),
              SQLITE_OK);
    // Root pages are numbered from 1, so the table starts at byte (page − 1) × pageSize. For
    // example, root page 2 with 4096-byte pages starts at byte 4096.
    const qint64 page =
        numberFrom(cartPath(), "SELECT rootpage FROM sqlite_master WHERE name = 'ProductList'");
    const qint64 pageSize = numberFrom(cartPath(), "PRAGMA page_size");
    ASSERT_GT(page, 1);
    QByteArray damaged;
    {
        QFile file(cartPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek((page - 1) * pageSize));
        // Overwrites the first 64 bytes of the table's page with 0xFF and leaves the schema page
        // intact.
        file.write(QByteArray(64, '\xFF'));
        ASSERT_TRUE(file.seek(0));
        // The whole damaged file is kept, to compare it with the copy moved aside.
        damaged = file.readAll();
    }

    const LogCapture log;
    launch();

    QFile aside(cartPath() + QStringLiteral(".corrupt-1"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
    EXPECT_EQ(tablesIn(cartPath()), kCartTables);
    EXPECT_EQ(numberFrom(cartPath(), "SELECT count(*) FROM ProductList"), 0);
    // The log must name both the cart path and the path it was moved to.
    EXPECT_TRUE(log.has({cartPath(), aside.fileName()})) << log.messages().join('\n').toStdString();
}

TEST_F(AppDelegateLaunchTest, CartFileThatCannotBeMadeDoesNotStopTheLaunch)
{
    // A folder in place of the file means the cart cannot be created. createTables then returns
    // false, while the launch still writes its defaults.
    QDir().mkpath(cartPath());  // a folder where the file should be
    const auto delegate = launch();

    EXPECT_FALSE(CartFile::createTables(dataFolder()));
    EXPECT_EQ(defaultsOnDisk().value("waitJudge").toString(), QStringLiteral("0"));
    EXPECT_TRUE(QFileInfo(cartPath()).isDir());
}

}  // namespace
