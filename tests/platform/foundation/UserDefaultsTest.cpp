/*
 * Tests UserDefaults, a key-value store kept in a JSON file, using paths inside a temporary
 * directory that QTemporaryDir removes when each test ends. It checks that an absent key and a
 * stored empty string stay distinct across a reopen. It checks that changes made in one turn are
 * written once, when dispatch::drain() runs the posted write, and that synchronize() writes at
 * once. Other tests cover the 0600 file mode, moving bad files to numbered .corrupt-N names,
 * keeping values in memory when no folder can be made, and redirecting the shared standard() store
 * with open().
 */
#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>

#include "platform/foundation/Dispatch.h"

using platform::UserDefaults;
using platform::Value;
namespace dispatch = platform::dispatch;

namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The data folder does not exist yet, so the store has to create it before its first write.
    QString path = dir.filePath("data/UserDefaults.json");

    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        // An absent or unreadable file gives an empty array, so a comparison fails instead of
        // stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString &file, const QByteArray &data)
    {
        // Makes the parent folder first, since a fresh temporary directory has no data folder.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    static unsigned mode(const QString &file)
    {
        struct stat info {};
        // Keeps only the permission bits, so 0600 means read and write for the owner and nothing
        // for anyone else; a file that cannot be stat'ed gives 0.
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    }
};

TEST_F(UserDefaultsTest, AbsentAndEmptyStayApartAcrossAReopen)
{
    {
        UserDefaults store(path);
        EXPECT_FALSE(store.contains("token"));
        // An absent key reads as a Missing value, while string() and integer() fall back to "" and
        // 0.
        EXPECT_TRUE(store.value("token").isMissing());
        EXPECT_EQ(store.string("token"), "");
        EXPECT_EQ(store.integer("CarLevel"), 0);
        // An empty string makes the key present with a String value. The write made when this
        // store goes out of scope carries that to the reopened store.
        store.set("token", "");
        EXPECT_TRUE(store.contains("token"));
        EXPECT_TRUE(store.value("token").isString());
    }
    UserDefaults reopened(path);
    EXPECT_TRUE(reopened.contains("token"));
    EXPECT_EQ(reopened.value("token"), Value(""));
    EXPECT_FALSE(reopened.contains("userId"));
}

TEST_F(UserDefaultsTest, ReopenKeepsEveryKindOfValue)
{
    const Value userDic(
        Value::Object{{"nickName", "小明"}, {"level", 2}, {"balance", 12.5}, {"avatar", nullptr}});
    {
        UserDefaults store(path);
        store.set("userId", "1024");
        store.set("dbIndex", 7);
        store.set("SELECTE_TAGS", Value(Value::Array{"3", "15"}));
        store.set("userDic", userDic);
        store.set("gone", "x");
        store.remove("gone");
        store.set("alsoGone", "y");
        // Setting a default Value removes the key just as remove() does, so neither key reaches
        // the file.
        store.set("alsoGone", Value());
        ASSERT_TRUE(store.synchronize());
    }
    UserDefaults reopened(path);
    EXPECT_EQ(reopened.string("userId"), "1024");
    // A stored text of digits also reads as an integer, giving 1024.
    EXPECT_EQ(reopened.integer("userId"), 1024);
    // The integer 7 comes back as an Integer, not as a floating-point number, after the JSON round
    // trip.
    EXPECT_EQ(reopened.value("dbIndex").type(), Value::Type::Integer);
    EXPECT_EQ(reopened.value("SELECTE_TAGS"), Value(Value::Array{"3", "15"}));
    EXPECT_EQ(reopened.value("userDic"), userDic);
    EXPECT_FALSE(reopened.contains("gone"));
    EXPECT_FALSE(reopened.contains("alsoGone"));
}

TEST_F(UserDefaultsTest, ChangesInOneTurnAreWrittenOnce)
{
    UserDefaults store(path);
    store.set("newNoti", "2");
    store.set("waitPay", "0");
    store.set("waitJudge", "0");
    // Four changes, one of them a removal, are pending together; none reaches the disk until the
    // posted write runs.
    store.remove("waitPay");
    EXPECT_EQ(store.writeCount(), 0) << "nothing is written before the turn ends";
    EXPECT_FALSE(QFile::exists(path));

    dispatch::drain();
    EXPECT_EQ(store.writeCount(), 1);
    // The newly created file gets mode 0600.
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(UserDefaults(path).value("waitJudge"), Value("0"));

    store.set("token", "abc");
    // synchronize() writes the pending change itself, so the write that set() posted has nothing
    // left when it runs.
    EXPECT_TRUE(store.synchronize());
    EXPECT_EQ(store.writeCount(), 2) << "synchronize() writes at once";
    dispatch::drain();
    EXPECT_EQ(store.writeCount(), 2) << "the write already posted finds nothing left to do";
    dispatch::drain();
    EXPECT_EQ(store.writeCount(), 2);
}

TEST_F(UserDefaultsTest, FileIsReadableByItsOwnerOnly)
{
    writeFile(path, "{\"old\":\"1\"}");
    // The file starts readable by group and others; one write through the store must narrow it to
    // 0600 and keep the old key.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    UserDefaults store(path);
    store.set("token", "secret");
    ASSERT_TRUE(store.synchronize());
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(store.string("old"), "1");
}

TEST_F(UserDefaultsTest, MissingFileIsAnEmptyStoreAndNothingIsCreatedUntilAWrite)
{
    UserDefaults store(path);
    EXPECT_EQ(store.value("anything").type(), Value::Type::Missing);
    // With nothing changed, synchronize() succeeds without creating the file.
    EXPECT_TRUE(store.synchronize());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(UserDefaultsTest, BadFilesAreMovedAsideNeverOverwritten)
{
    const QByteArray firstBad = "{\"token\": \"abc\"";  // cut short
    const QByteArray secondBad = "[\"not\", \"an object\"]";
    writeFile(path, firstBad);
    {
        UserDefaults store(path);
        EXPECT_FALSE(store.contains("token"));
        // Text that is not a complete JSON object is moved aside at once, so the store starts
        // empty and the path is free.
        EXPECT_FALSE(QFile::exists(path));
        store.set("token", "new");
    }
    EXPECT_EQ(contents(path + ".corrupt-1"), firstBad);
    EXPECT_EQ(UserDefaults(path).string("token"), "new");

    // A second bad file goes to .corrupt-2, and the .corrupt-1 already there keeps its bytes.
    writeFile(path, secondBad);
    UserDefaults store(path);
    EXPECT_EQ(store.value("token").type(), Value::Type::Missing);
    EXPECT_EQ(contents(path + ".corrupt-1"), firstBad);
    EXPECT_EQ(contents(path + ".corrupt-2"), secondBad);
}

TEST_F(UserDefaultsTest, UnwritableLocationKeepsChangesInMemory)
{
    // A plain file stands where the store's folder would be, so no folder can be made and every
    // write fails.
    writeFile(dir.filePath("blocker"), "a file where a folder should be");
    UserDefaults store(dir.filePath("blocker/UserDefaults.json"));
    store.set("token", "abc");
    // synchronize() reports false, yet the value stays readable, and the posted write does not
    // count as done.
    EXPECT_FALSE(store.synchronize());
    EXPECT_EQ(store.string("token"), "abc");
    dispatch::drain();
    EXPECT_EQ(store.writeCount(), 0);
}

TEST_F(UserDefaultsTest, PendingWriteOutlivesTheStoreSafely)
{
    auto store = std::make_unique<UserDefaults>(path);
    store->set("token", "abc");
    store.reset();  // writes at destruction; the write it had posted must then do nothing
    dispatch::drain();
    EXPECT_EQ(UserDefaults(path).string("token"), "abc");
}

TEST_F(UserDefaultsTest, StandardStoreFollowsOpenAndFlushesTheOldFile)
{
    const QString other = dir.filePath("other/UserDefaults.json");
    UserDefaults::open(path);
    UserDefaults &standard = UserDefaults::standard();
    EXPECT_EQ(standard.filePath(), path);
    standard.set("userId", "0");

    // open() changes the file behind the same standard() object: the pending userId is flushed to
    // the old file, and the new, empty file is loaded.
    UserDefaults::open(other);
    EXPECT_EQ(&UserDefaults::standard(), &standard);
    EXPECT_FALSE(standard.contains("userId"));
    EXPECT_EQ(UserDefaults(path).string("userId"), "0");

    UserDefaults::open(QString());  // back to memory only, so later tests start clean
}

}  // namespace
