/*
 * Launches the client through ClientLauncher::launch from a settings file written into the
 * fixture's temporary folder and checks where it keeps its files: the data folder and user
 * defaults it opens, how it sets aside unreadable defaults, the device identifier kept across a
 * wiped data folder, the permissions of everything it writes, and its refusal to start on unusable
 * paths. Each test writes settings with writeSettings, which redirects the data folder and
 * identifier file to the same paths LaunchFixture::SetUp has already opened, so the launched
 * client and the fixture's path helpers refer to the same files.
 */
#include "app/ClientLauncher.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <sys/stat.h>

#include "platform/media/ImageDiskCache.h"
#include "platform/media/ImageLoader.h"

#include "ui/base/MyTool.h"

#include "LaunchFixture.h"
#include "support/Printers.h"

namespace {

class ClientLauncherTest : public LaunchFixture {
protected:
    QString writeSettings()
    {
        // The defaults pass through inTemporaryFolder, so the saved file names dataFolder() and
        // identifierPath(); a failed save records a test failure but the path is still returned
        // and launched.
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        EXPECT_TRUE(inTemporaryFolder(platform::Settings::defaults()).save(path));
        return path;
    }
};

TEST_F(ClientLauncherTest, StartsFromTheSettingsFileIntoItsDataFolder)
{
    const auto delegate = ClientLauncher::launch(writeSettings());

    EXPECT_EQ(AppDelegate::shared(), delegate);
    EXPECT_EQ(platform::Settings::current().dataFolder, dataFolder());
    EXPECT_EQ(platform::UserDefaults::standard().filePath(), defaultsPath());
    // defaultsOnDisk synchronizes first, so this reads the userId the launch itself wrote, not one
    // held only in memory.
    EXPECT_EQ(defaultsOnDisk().value("userId").toString(), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(cartPath()));
    EXPECT_TRUE(QFile::exists(dataFolder() + QStringLiteral("/analytics.jsonl")));

    // The fixture's clock is manual, so work the launch scheduled runs only when the clock is
    // advanced; advancing by zero runs just what is already due.
    platform::Clock::shared().advance(0);  // the device token reaches the delegate
    EXPECT_EQ(platform::PushClient::shared().channel(), QStringLiteral("appstore"));
}

TEST_F(ClientLauncherTest, UnreadableUserDefaultsAreMovedAsideAndTheClientStarts)
{
    QDir().mkpath(dataFolder());
    // Unterminated JSON, so nothing in it (its token included) can be read back as a value.
    const QByteArray garbage = "{\"token\": \"abc\", oops";
    {
        QFile file(defaultsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    // The delegate is not needed; the test only checks what the launch left in the data folder.
    ClientLauncher::launch(writeSettings());

    EXPECT_EQ(defaultsOnDisk().value("token").toString(), QString());
    // The pattern needs at least one character after "UserDefaults.json", so it matches the
    // moved-aside copy and never the freshly written defaults file; exactly one copy must exist,
    // holding the original bytes unchanged.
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
    platform::DeviceIdentifier::open(
        dir.filePath(QStringLiteral("elsewhere")));  // what a new run starts with
    ClientLauncher::launch(settingsFile);

    EXPECT_EQ(MyTool::UDID(), udid);
    // The second launch starts with no defaults file, yet writes a dbIndex of "1".
    EXPECT_EQ(defaultsOnDisk().value("dbIndex").toString(), QStringLiteral("1"));
}

// Under the usual umask every file would be readable by every user of the machine; what the client
// keeps (the session, the cart, pictures seen, usage, the device's identity) is its user's alone.
TEST_F(ClientLauncherTest, WhatTheClientKeepsIsItsUsersAloneWhateverTheUmask)
{
    // With umask 022 a plain create would give files 0644 and folders 0755, so anything left at
    // those modes fails the checks below.
    const mode_t previousUmask = umask(022);
    ClientLauncher::launch(writeSettings());
    platform::UserDefaults::standard().synchronize();
    // Writing one cached picture makes the image cache folder exist, so its mode gets checked too.
    platform::ImageDiskCache(platform::ImageLoader::shared().diskCacheFolder())
        .write("http://a/b.png", "png");
    // Asking for the UDID makes sure the identifier file exists before its mode is read.
    MyTool::UDID();
    // Restored before any expectation runs, so a failing check never leaves the loose umask set
    // for later tests.
    umask(previousUmask);

    const auto modeOf = [](const QString &path) {
        struct stat info {};
        // Masking with 07777 keeps the permission and setuid/setgid/sticky bits and drops the file
        // type; a path that cannot be stat'ed gives -1, which matches neither expected mode.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    // Covers the data folder, the identifier's folder and file, and below every entry of the data
    // folder, hidden ones included.
    QStringList kept{dataFolder(), QFileInfo(identifierPath()).absolutePath(), identifierPath()};
    for (QDirIterator it(dataFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        kept.append(it.next());
    }
    // These four must exist, so the mode loop cannot pass merely because they were never made.
    for (const char *made :
         {"UserDefaults.json", "analytics.jsonl", "Documents/myData.db", "Caches/images"}) {
        EXPECT_TRUE(QFileInfo::exists(dataFolder() + '/' + QLatin1String(made))) << made;
    }
    for (const QString &path : kept) {
        EXPECT_EQ(modeOf(path), QFileInfo(path).isDir() ? 0700 : 0600) << path.toStdString();
    }
}

// A client that cannot keep its settings or data where it was told stops with the reason instead of
// creating folders a mistyped path asked for, or failing later for a reason that names the wrong cause.
TEST_F(ClientLauncherTest, RefusesToStartWhereItCannotKeepItsFiles)
{
    // A plain file, so a data folder asked for beneath it cannot be created and the system reports
    // "Not a directory".
    QFile plainFile(dir.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    platform::Settings blockedData = platform::Settings::defaults();
    blockedData.dataFolder = dir.filePath(QStringLiteral("a-file/data"));
    const QString blockedDataSettings = dir.filePath(QStringLiteral("blocked.json"));
    ASSERT_TRUE(blockedData.save(blockedDataSettings));

    struct Case {
        const char *name;
        QString settingsFile;
        QStringList expected;
    };
    const QString missingFolder = dir.filePath(QStringLiteral("typo/settings.json"));
    for (const Case &c :
         {Case{"settings in a missing folder", missingFolder, {missingFolder, "does not exist"}},
          Case{"data folder under a file",
               blockedDataSettings,
               {blockedData.dataFolder, "Not a directory", blockedDataSettings}}}) {
        SCOPED_TRACE(c.name);
        QString error;
        // Each case must fail to launch, returning null, and put every expected fragment into the
        // error text: the offending path, the reason, and for the data folder the settings file
        // that named it.
        EXPECT_EQ(ClientLauncher::launch(c.settingsFile, {}, &error), nullptr);
        for (const QString &part : c.expected) EXPECT_TRUE(error.contains(part)) << error.toStdString();
    }
    // The missing folder of the first case must not have been created by the failed launch.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("typo"))));
}

}  // namespace
