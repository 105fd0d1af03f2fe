/*
 * Tests how Settings is loaded, read, defaulted and saved as a JSON file inside a temporary
 * folder. Each test gets a fresh QTemporaryDir from the fixture, and path() points one folder
 * below it, so the config folder does not exist until load(), save() or the test makes it. load()
 * creates a missing file, falls back to defaults key by key or for the whole file, and writes what
 * it did into an optional note. read() gives the same defaults without touching the disk. Whole
 * settings are compared through toJson(), and notes are checked by parts of their wording rather
 * than in full.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

using platform::Settings;

namespace {

// Gives an empty array when the file cannot be opened, so a comparison against expected content
// fails instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper only returns from the helper; the calling test keeps running, but
// the failure is still recorded.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class SettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The config subfolder is part of the path, so the first load or save also has to create that
    // folder.
    QString path() const { return dir.filePath(QStringLiteral("config/settings.json")); }
};

TEST_F(SettingsTest, MissingFileIsCreatedWithDefaultsForTheOwnerOnly)
{
    QString note;
    const Settings settings = Settings::load(path(), &note);

    EXPECT_EQ(settings.toJson(), Settings::defaults().toJson());
    EXPECT_TRUE(note.contains(QStringLiteral("Created")));
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(QFile::permissions(path()) & 0x0077, 0);  // nothing for group or others
    // ReadOwner and WriteOwner are the 0x4000 and 0x2000 bits, outside the 0x0077 mask checked
    // above, so the owner keeps read and write access.
    EXPECT_TRUE(QFile::permissions(path()).testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(QJsonDocument::fromJson(readAll(path())).object(), Settings::defaults().toJson());
    // A second load finds the file just written and must parse it back to the same values, so what
    // load creates is also what it reads.
    EXPECT_EQ(Settings::load(path()).toJson(), settings.toJson());
}

TEST_F(SettingsTest, ReadingAMissingFileGivesTheDefaultsAndMakesNothing)
{
    QString note;
    EXPECT_EQ(Settings::read(path(), &note).toJson(), Settings::defaults().toJson());
    EXPECT_TRUE(note.isEmpty());
    // Checking the folder rather than the file shows read() does not even make the parent folder
    // that load() would create.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("config"))));
}

TEST_F(SettingsTest, DefaultsPointAtTheLocalStoreAndDescribeTheDefaultPhone)
{
    const Settings settings = Settings::defaults();
    // Every service host defaults to the same local address and port, so the defaults reach only a
    // server on this machine.
    for (const QString &host : {settings.hosts.mainApi, settings.hosts.cartApi, settings.hosts.searchApi,
                                settings.hosts.promotionApi, settings.hosts.webSite, settings.hosts.helpPages,
                                settings.hosts.outsideLogin, settings.hosts.storeLookup}) {
        EXPECT_EQ(host, QStringLiteral("http://127.0.0.1:8765"));
    }
    // The default device is 375 by 667 with system version text "9.0", which systemVersionNumber()
    // turns into the number 9.0.
    EXPECT_EQ(settings.device.screenWidth, 375);
    EXPECT_EQ(settings.device.screenHeight, 667);
    EXPECT_EQ(settings.device.systemVersion, QStringLiteral("9.0"));
    EXPECT_DOUBLE_EQ(settings.device.systemVersionNumber(), 9.0);
    EXPECT_FALSE(settings.dataFolder.isEmpty());
}

TEST_F(SettingsTest, PlaceholderKeysHaveTheShapesOfTheRealOnes)
{
    const platform::ServiceKeys keys = Settings::defaults().keys;
    // Each default key is matched against a pattern for its format, so a key with the right
    // characters but the wrong length also fails.
    const std::pair<QString, const char *> cases[] = {
        {keys.shareAppKey, "[0-9a-f]{24}"},
        {keys.weChatAppId, "wx[0-9a-f]{16}"},
        {keys.weChatAppSecret, "[0-9a-f]{32}"},
        {keys.qqAppId, "[0-9]{10}"},
        {keys.qqAppKey, "[A-Za-z0-9]{16}"},
        {keys.weiboAppKey, "[0-9]{10}"},
        {keys.analyticsAppId, "[0-9A-F]{32}"},
        {keys.pushAccessKey, "[A-Z0-9]{12}"},
        {keys.weiboRedirectUrl, "https://.+/oauth2/default\\.html"},
    };
    for (const auto &[value, shape] : cases) {
        // anchoredPattern makes the pattern match the whole value, not just a part of it.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(QLatin1String(shape)));
        EXPECT_TRUE(pattern.match(value).hasMatch()) << shape;
    }
    // pushAccessId is unsigned and has no text form to match, so it is only required to be above
    // zero.
    EXPECT_GT(keys.pushAccessId, 0u);
}

TEST_F(SettingsTest, MissingAndWronglyTypedKeysKeepTheirDefaults)
{
    QDir().mkpath(dir.filePath(QStringLiteral("config")));
    // One file shows each fallback rule. cartApi has no scheme, searchApi uses ftp and webSite has
    // no host, so all three keep their defaults, while mainApi and helpPages pass.
    // schemesWithoutApp is a text where a list is needed.
    writeAll(path(), R"({"hosts": {"mainApi": "http://10.1.2.3:80", "cartApi": "127.0.0.1:8765",
                                   "searchApi": "ftp://10.1.2.3", "webSite": "http://", "helpPages": "https://h.example"},
                         "keys": {"weChatAppSecret": 42, "pushAccessId": -1, "qqAppId": "1234567890"},
                         "device": {"screenWidth": 320, "screenHeight": "tall", "machineName": "iPhone5,3"},
                         "standIns": {"schemesWithoutApp": "weixin"},
                         "dataFolder": "/tmp/ruva-data", "deviceIdentifierFile": "/tmp/ruva-device/id"})");
    QString note;
    const Settings settings = Settings::load(path(), &note);
    const Settings defaults = Settings::defaults();

    EXPECT_EQ(settings.hosts.mainApi, QStringLiteral("http://10.1.2.3:80"));
    EXPECT_EQ(settings.hosts.cartApi, defaults.hosts.cartApi);
    EXPECT_EQ(settings.hosts.searchApi, defaults.hosts.searchApi);
    EXPECT_EQ(settings.hosts.webSite, defaults.hosts.webSite);
    EXPECT_EQ(settings.hosts.helpPages, QStringLiteral("https://h.example"));
    EXPECT_EQ(settings.keys.qqAppId, QStringLiteral("1234567890"));
    EXPECT_EQ(settings.keys.weChatAppSecret, defaults.keys.weChatAppSecret);
    // -1 is not taken for the unsigned pushAccessId; the default stays and the note names the key.
    EXPECT_EQ(settings.keys.pushAccessId, defaults.keys.pushAccessId);
    EXPECT_EQ(settings.device.screenWidth, 320);
    // screenHeight is refused for being a text while screenWidth in the same object is kept, so
    // fallback works per key, not per object.
    EXPECT_EQ(settings.device.screenHeight, 667);
    EXPECT_EQ(settings.device.machineName, QStringLiteral("iPhone5,3"));
    EXPECT_EQ(settings.dataFolder, QStringLiteral("/tmp/ruva-data"));
    EXPECT_EQ(settings.deviceIdentifierFile, QStringLiteral("/tmp/ruva-device/id"));
    // Each entry is a key's dotted path followed by the start of what that key needed to be;
    // entries that stop short pin down only that much of the wording.
    for (const char *name :
         {"keys.weChatAppSecret (a text that is not empty)", "keys.pushAccessId (a whole",
          "device.screenHeight (a number", "hosts.cartApi (an http or https address)", "hosts.searchApi",
          "hosts.webSite", "standIns.schemesWithoutApp (a list of texts)"}) {
        EXPECT_TRUE(note.contains(QLatin1String(name))) << name;
    }
    // The refused value itself is not copied into the note.
    EXPECT_FALSE(note.contains(QStringLiteral("tall")));
    // Keys that were accepted are not mentioned, so the note lists only what fell back.
    EXPECT_FALSE(note.contains(QStringLiteral("hosts.mainApi")));
    EXPECT_FALSE(note.contains(QStringLiteral("hosts.helpPages")));
}

TEST_F(SettingsTest, CorruptFileGivesDefaultsIsLeftUntouchedAndTheNoteSaysWhereItBreaks)
{
    QDir().mkpath(dir.filePath(QStringLiteral("config")));
    const std::pair<QByteArray, const char *> cases[] = {
        {R"({"keys": {"qqAppKey": "secretsecret12)", "at line 1, column "},
        {"{\n  \"hosts\": {\"mainApi\": \"http://h\"}\n  \"keys\": {}\n}", "at line 3, column 4 (byte 40)"},
        {R"(["not", "an", "object"])", "not a JSON object"},
    };
    for (const auto &[content, where] : cases) {
        writeAll(path(), content);
        QString note;
        const Settings settings = Settings::load(path(), &note);

        EXPECT_EQ(settings.toJson(), Settings::defaults().toJson());
        // The note names the file, so the user can tell which file is broken.
        EXPECT_TRUE(note.contains(path())) << note.toStdString();
        EXPECT_TRUE(note.contains(QLatin1String(where))) << note.toStdString();
        // The first case holds a value containing "secret", so this shows the note does not quote
        // file content around the error.
        EXPECT_FALSE(note.contains(QStringLiteral("secret")));
        // The broken file is left byte for byte as it was; defaults are used in memory only.
        EXPECT_EQ(readAll(path()), content);
    }
}

TEST_F(SettingsTest, SavedSettingsReadBackTheSame)
{
    Settings settings = Settings::defaults();
    settings.hosts.searchApi = QStringLiteral("http://search.example:9000");
    // 4294967295 is the largest 32-bit unsigned value, so this checks that the full range survives
    // the round trip through JSON numbers.
    settings.keys.pushAccessId = 4294967295u;
    settings.device = {414, 736, QStringLiteral("7.1"), QStringLiteral("iPhone7,1")};
    settings.standIns.cameraFolder.clear();  // "none", as a new settings file has it
    settings.standIns.schemesWithoutApp = {QStringLiteral("weixin"), QStringLiteral("alipay")};
    // The config folder does not exist yet, so save() has to create it before writing.
    ASSERT_TRUE(settings.save(path()));

    QString note;
    const Settings read = Settings::load(path(), &note);
    EXPECT_EQ(note, QString()) << "a file the client wrote itself reads back without complaint";
    EXPECT_EQ(read.toJson(), settings.toJson());
    EXPECT_EQ(read.keys.pushAccessId, 4294967295u);
    EXPECT_EQ(read.standIns.schemesWithoutApp, settings.standIns.schemesWithoutApp);
    EXPECT_DOUBLE_EQ(read.device.systemVersionNumber(), 7.1);
}

}  // namespace
