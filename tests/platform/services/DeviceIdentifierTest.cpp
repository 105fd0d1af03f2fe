/*
 * Exercises DeviceIdentifier on a file inside a temporary directory. The first value() makes a
 * UUID and stores it, and later instances on the same path read it back. The other tests cover
 * narrowing the permissions of a readable file, moving an unparsable file aside, and keeping one
 * value per instance when nothing can be written.
 */
#include "platform/services/DeviceIdentifier.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include "platform/services/Settings.h"

using platform::DeviceIdentifier;

namespace {

class DeviceIdentifierTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The file sits in a subfolder that does not exist yet, so storing the identifier also has to
    // create that folder.
    QString path() const { return dir.filePath(QStringLiteral("ruva-device/identifier")); }
};

TEST_F(DeviceIdentifierTest, IsMadeOnceAndReadBackByLaterRuns)
{
    const QString first = DeviceIdentifier(path()).value();

    EXPECT_FALSE(QUuid::fromString(first).isNull());
    EXPECT_TRUE(QFile::exists(path()));
    // A file left readable by all (as older versions wrote it) is the owner's alone once read.
    QFile::setPermissions(path(),
                          QFile::permissions(path()) | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    EXPECT_EQ(DeviceIdentifier(path()).value(), first);
    // Group and other read bits are both cleared by a later read, not only when the file is
    // created.
    EXPECT_EQ(QFile::permissions(path()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(DeviceIdentifierTest, DefaultFileLivesOutsideTheDefaultDataFolder)
{
    const platform::Settings defaults = platform::Settings::defaults();
    EXPECT_EQ(defaults.deviceIdentifierFile, DeviceIdentifier::defaultPath());
    const QString dataFolder = QDir::cleanPath(defaults.dataFolder) + QLatin1Char('/');
    // The trailing slash keeps a sibling folder whose name merely starts with the data folder's
    // name from counting as inside it.
    EXPECT_FALSE(QDir::cleanPath(defaults.deviceIdentifierFile).startsWith(dataFolder));
}

TEST_F(DeviceIdentifierTest, UnreadableFileIsMovedAsideAndReplaced)
{
    QDir().mkpath(dir.filePath(QStringLiteral("ruva-device")));
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x01garbage");
    }
    const QString identifier = DeviceIdentifier(path()).value();

    EXPECT_FALSE(QUuid::fromString(identifier).isNull());
    // The unparsable file is kept byte for byte under the ".corrupt-1" suffix, and a new instance
    // then reads back the replacement identifier.
    QFile aside(path() + QStringLiteral(".corrupt-1"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("\x01garbage"));
    EXPECT_EQ(DeviceIdentifier(path()).value(), identifier);
}

TEST_F(DeviceIdentifierTest, UnwritableFolderStillGivesOneIdentifierForTheRun)
{
    // A plain file where the folder should be means neither the folder nor the identifier file can
    // be created; value() still gives a UUID and repeats it on the same instance.
    QFile blocker(dir.filePath(QStringLiteral("ruva-device")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    DeviceIdentifier identifier(path());

    const QString value = identifier.value();
    EXPECT_FALSE(QUuid::fromString(value).isNull());
    EXPECT_EQ(identifier.value(), value);
}

}  // namespace
