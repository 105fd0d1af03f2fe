#include "LaunchFixture.h"

#include "app/ClientLauncher.h"
#include "net/MyTool.h"
#include "support/Printers.h"

#include <QDir>

namespace {

class ClientLauncherTest : public LaunchFixture {
protected:
    QString writeSettings()
    {
        platform::Settings settings = platform::Settings::defaults();
        settings.dataFolder = dataFolder();
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        EXPECT_TRUE(settings.save(path));
        return path;
    }
};

TEST_F(ClientLauncherTest, StartsFromTheSettingsFileIntoItsDataFolder)
{
    const auto delegate = ClientLauncher::launch(writeSettings());

    EXPECT_EQ(AppDelegate::shared(), delegate);
    EXPECT_EQ(platform::Settings::current().dataFolder, dataFolder());
    EXPECT_EQ(platform::UserDefaults::standard().filePath(), defaultsPath());
    EXPECT_EQ(defaultsOnDisk().value("userId").toString(), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(cartPath()));
    EXPECT_TRUE(QFile::exists(dataFolder() + QStringLiteral("/analytics.jsonl")));

    platform::Clock::shared().advance(0);  // the device token reaches the delegate
    EXPECT_EQ(platform::PushClient::shared().channel(), QStringLiteral("appstore"));
}

TEST_F(ClientLauncherTest, UnreadableUserDefaultsAreMovedAsideAndTheClientStarts)
{
    QDir().mkpath(dataFolder());
    const QByteArray garbage = "{\"token\": \"abc\", oops";
    {
        QFile file(defaultsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    ClientLauncher::launch(writeSettings());

    EXPECT_EQ(defaultsOnDisk().value("token").toString(), QString());
    const QStringList aside =
        QDir(dataFolder()).entryList({QStringLiteral("UserDefaults.json?*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dataFolder() + QLatin1Char('/') + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
}

TEST_F(ClientLauncherTest, DeviceIdentifierSurvivesAWipedDataFolder)
{
    const QString settingsFile = writeSettings();
    ClientLauncher::launch(settingsFile);
    const QString udid = MyTool::UDID();

    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    platform::DeviceIdentifier::open(dir.filePath(QStringLiteral("device/identifier")));  // a new run
    ClientLauncher::launch(settingsFile);

    EXPECT_EQ(MyTool::UDID(), udid);
    EXPECT_EQ(defaultsOnDisk().value("dbIndex").toString(), QStringLiteral("1"));
}

}  // namespace
