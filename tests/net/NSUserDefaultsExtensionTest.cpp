/*
 * Checks that NSUserDefaultsExtension reports the app's build version and finds no saved version
 * in a fresh store. After saveCurrentVersion it must return the saved text, and a second
 * UserDefaults reading the same file must see it under VersionInSandBox.
 */
#include "net/NSUserDefaultsExtension.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/foundation/UserDefaults.h"
#include "platform/services/AppInfo.h"

#include "support/Printers.h"

using platform::UserDefaults;

namespace {

class NSUserDefaultsExtensionTest : public ::testing::Test {
protected:
    // The store is opened on a new temporary file per test, so nothing saved earlier is present.
    void SetUp() override { UserDefaults::open(path()); }
    QString path() const { return dir.filePath(QStringLiteral("UserDefaults.json")); }
    QTemporaryDir dir;
};

TEST_F(NSUserDefaultsExtensionTest, BuildVersionIsRememberedOnDisk)
{
    EXPECT_EQ(NSUserDefaultsExtension::versionFromInfoPlist(), platform::AppInfo::current().buildVersion);
    EXPECT_EQ(NSUserDefaultsExtension::versionFromSandBox(), std::nullopt);

    NSUserDefaultsExtension::saveCurrentVersion();

    EXPECT_EQ(NSUserDefaultsExtension::versionFromSandBox(), std::optional<QString>(QStringLiteral("230")));
    EXPECT_EQ(UserDefaults(path()).string(QStringLiteral("VersionInSandBox")), QStringLiteral("230"));
}

}  // namespace
