/*
 * Tests MyTool's session helpers against a UserDefaults store that is opened on a fresh temporary
 * file for each test. Logout is checked in three steps: fill both session keys and unrelated keys,
 * call MyTool::exitLogin, then reread the file through a second UserDefaults so that only what
 * reached disk counts. The build-version test goes through NSUserDefaultsExtension on the same
 * store. The UDID test opens the device identifier inside the same temporary directory.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/foundation/UserDefaults.h"
#include "platform/services/AppInfo.h"
#include "platform/services/DeviceIdentifier.h"

#include "net/MyTool.h"
#include "net/NSUserDefaultsExtension.h"

#include "support/Printers.h"

using platform::UserDefaults;
using platform::Value;

namespace {

class MyToolSessionTest : public ::testing::Test {
protected:
    // Each test opens the shared store on its own QTemporaryDir, so no keys carry over between
    // tests and the file is removed with the fixture.
    void SetUp() override { UserDefaults::open(path()); }
    QString path() const { return dir.filePath(QStringLiteral("UserDefaults.json")); }
    QTemporaryDir dir;
};

TEST_F(MyToolSessionTest, ExitLoginClearsTheSessionKeysOnlyAndWritesThemToDisk)
{
    UserDefaults &defaults = UserDefaults::standard();
    // These keys, one of them an array, must come through exitLogin unchanged.
    const std::pair<const char *, Value> kept[] = {
        {"mobilephone", "13812345678"}, {"SELECTE_TAGS", Value::Array{"3", "9"}},
        {"shopCarTotal", "7"},          {"dbIndex", "9"},
        {"Version", "2.3.0"},           {"newNoti", "1"},
    };
    for (const auto &[key, value] : kept) {
        defaults.set(QLatin1String(key), value);
    }
    const std::pair<const char *, Value> session[] = {
        {"token", "t0k3n"},
        {"userId", 42},
        {"imageUrl", "http://a/b.png"},
        {"screenName", "小梵"},
        {"location", "上海"},
        {"productCounts", "5"},
        {"CarLevel", "2"},
        {"waitPay", "3"},
        {"waitConsignee", 1},
        {"waitJudge", "2"},
        {"userDic", Value::Object{{"token", "t0k3n"}, {"userId", "42"}}},
    };
    for (const auto &[key, value] : session) {
        defaults.set(QLatin1String(key), value);
    }

    MyTool::exitLogin();

    // After logout most session keys read as empty text, the counters read as "0" and CarLevel as
    // "1". All of them are text, even where the stored value was a number such as userId 42.
    const std::pair<const char *, const char *> cleared[] = {
        {"token", ""},          {"userId", ""},         {"imageUrl", ""},  {"screenName", ""},
        {"location", ""},       {"productCounts", "0"}, {"CarLevel", "1"}, {"waitPay", "0"},
        {"waitConsignee", "0"}, {"waitJudge", "0"},
    };
    UserDefaults reread(path());  // what reached the disk
    for (const auto &[key, text] : cleared) {
        EXPECT_EQ(reread.value(QLatin1String(key)), Value(QString::fromUtf8(text))) << key;
    }
    // userDic is removed outright rather than blanked.
    EXPECT_FALSE(reread.contains(QStringLiteral("userDic")));
    for (const auto &[key, value] : kept) {
        EXPECT_EQ(reread.value(QLatin1String(key)), value) << key;
    }
}

TEST_F(MyToolSessionTest, BuildVersionIsRememberedOnDisk)
{
    EXPECT_EQ(NSUserDefaultsExtension::versionFromInfoPlist(), platform::AppInfo::current().buildVersion);
    // A fresh store holds no saved version, so the sandbox lookup is empty until
    // saveCurrentVersion runs.
    EXPECT_EQ(NSUserDefaultsExtension::versionFromSandBox(), std::nullopt);

    NSUserDefaultsExtension::saveCurrentVersion();

    EXPECT_EQ(NSUserDefaultsExtension::versionFromSandBox(), std::optional<QString>(QStringLiteral("230")));
    EXPECT_EQ(UserDefaults(path()).string(QStringLiteral("VersionInSandBox")), QStringLiteral("230"));
}

TEST_F(MyToolSessionTest, UdidIsTheDeviceIdentifier)
{
    // The identifier lives in this test's directory, so a second DeviceIdentifier on the same path
    // reads the same file. A repeated UDID call must return the same text.
    platform::DeviceIdentifier::open(dir.filePath(QStringLiteral("device/identifier")));
    const QString udid = MyTool::UDID();

    EXPECT_EQ(udid, platform::DeviceIdentifier(dir.filePath(QStringLiteral("device/identifier"))).value());
    EXPECT_EQ(MyTool::UDID(), udid);
}

}  // namespace
