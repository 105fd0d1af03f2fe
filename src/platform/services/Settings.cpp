/*
 * Maps the settings JSON file to Settings through tables of entries, each naming a section, a key
 * and the member it fills, so reading and writing use the same names. fromJson starts from
 * defaults() and takes each value that passes its entry's check, listing the refused ones. toJson
 * writes the same tables back. load and read handle the file and report problems in a note, and
 * save writes it through QSaveFile with owner-only permissions. currentSettings holds the
 * process-wide copy that current() and setCurrent() share.
 */
#include "platform/services/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/foundation/PrivateFiles.h"
#include "platform/services/DeviceIdentifier.h"

namespace platform {

namespace {

// One line per setting, so reading and writing the file can never disagree on a name.
template <typename T>
struct Entry {
    const char *section;  // nullptr: top level
    const char *key;
    // A plain function pointer returning the member's address in any given Settings, so one table
    // both fills and reads an instance; each captureless lambda converts to it.
    T *(*field)(Settings &);
};

// Each value must be an http or https base address; by default all of them point at the local
// store.
const Entry<QString> kHosts[] = {
    {"hosts", "mainApi", [](Settings &s) { return &s.hosts.mainApi; }},
    {"hosts", "cartApi", [](Settings &s) { return &s.hosts.cartApi; }},
    {"hosts", "searchApi", [](Settings &s) { return &s.hosts.searchApi; }},
    {"hosts", "promotionApi", [](Settings &s) { return &s.hosts.promotionApi; }},
    {"hosts", "webSite", [](Settings &s) { return &s.hosts.webSite; }},
    {"hosts", "helpPages", [](Settings &s) { return &s.hosts.helpPages; }},
    {"hosts", "storeLookup", [](Settings &s) { return &s.hosts.storeLookup; }},
    {"hosts", "paymentAggregator", [](Settings &s) { return &s.hosts.paymentAggregator; }},
    {"hosts", "outsideLogin", [](Settings &s) { return &s.hosts.outsideLogin; }},
};

// Each value must be a non-empty string; the two entries without a section sit at the top level of
// the file.
const Entry<QString> kTexts[] = {
    {"keys", "shareAppKey", [](Settings &s) { return &s.keys.shareAppKey; }},
    {"keys", "weChatAppId", [](Settings &s) { return &s.keys.weChatAppId; }},
    {"keys", "weChatAppSecret", [](Settings &s) { return &s.keys.weChatAppSecret; }},
    {"keys", "qqAppId", [](Settings &s) { return &s.keys.qqAppId; }},
    {"keys", "qqAppKey", [](Settings &s) { return &s.keys.qqAppKey; }},
    {"keys", "weiboAppKey", [](Settings &s) { return &s.keys.weiboAppKey; }},
    {"keys", "weiboRedirectUrl", [](Settings &s) { return &s.keys.weiboRedirectUrl; }},
    {"keys", "analyticsAppId", [](Settings &s) { return &s.keys.analyticsAppId; }},
    {"keys", "pushAccessKey", [](Settings &s) { return &s.keys.pushAccessKey; }},
    {"keys", "paymentAggregatorKey", [](Settings &s) { return &s.keys.paymentAggregatorKey; }},
    {"store", "customerServicePhone", [](Settings &s) { return &s.store.customerServicePhone; }},
    {"store", "appStoreId", [](Settings &s) { return &s.store.appStoreId; }},
    {nullptr, "dataFolder", [](Settings &s) { return &s.dataFolder; }},
    {nullptr, "deviceIdentifierFile", [](Settings &s) { return &s.deviceIdentifierFile; }},
    {"device", "systemVersion", [](Settings &s) { return &s.device.systemVersion; }},
    {"device", "machineName", [](Settings &s) { return &s.device.machineName; }},
};

// Empty means "none": no folder of pictures, no payment result chosen in advance.
const Entry<QString> kOptionalTexts[] = {
    {"standIns", "paymentResult", [](Settings &s) { return &s.standIns.paymentResult; }},
    {"standIns", "photoLibraryFolder", [](Settings &s) { return &s.standIns.photoLibraryFolder; }},
    {"standIns", "cameraFolder", [](Settings &s) { return &s.standIns.cameraFolder; }},
};

// A single entry, not a table, so fromJson and toJson handle it on its own line.
const Entry<QStringList> kSchemesWithoutApp = {"standIns", "schemesWithoutApp",
                                               [](Settings &s) { return &s.standIns.schemesWithoutApp; }};

const Entry<double> kSizes[] = {
    {"device", "screenWidth", [](Settings &s) { return &s.device.screenWidth; }},
    {"device", "screenHeight", [](Settings &s) { return &s.device.screenHeight; }},
};

// Stored in the file as a JSON number; every quint32 fits exactly in a double, so it survives the
// round trip.
const Entry<quint32> kPushAccessId = {"keys", "pushAccessId",
                                      [](Settings &s) { return &s.keys.pushAccessId; }};

template <typename T>
QString nameOf(const Entry<T> &entry)
{
    // Gives "hosts.mainApi" for a sectioned key and just "dataFolder" for a top-level one.
    return entry.section ? QStringLiteral("%1.%2").arg(QLatin1String(entry.section), QLatin1String(entry.key))
                         : QLatin1String(entry.key);
}

template <typename T>
QJsonValue read(const QJsonObject &json, const Entry<T> &entry)
{
    // A missing section, or one that is not an object, becomes an empty object, so each of its
    // keys reads as undefined and keeps its default without being listed as refused.
    const QJsonObject section = entry.section ? json.value(QLatin1String(entry.section)).toObject() : json;
    return section.value(QLatin1String(entry.key));
}

template <typename T>
void write(QJsonObject &json, const Entry<T> &entry, const QJsonValue &value)
{
    if (!entry.section) {
        json.insert(QLatin1String(entry.key), value);
        return;
    }
    // value() returns a copy, so the section is changed and put back; entries of one section build
    // up because each write reads what earlier writes stored.
    QJsonObject section = json.value(QLatin1String(entry.section)).toObject();
    section.insert(QLatin1String(entry.key), value);
    json.insert(QLatin1String(entry.section), section);
}

bool isText(const QJsonValue &v) { return v.isString() && !v.toString().isEmpty(); }

// An empty string is accepted here, but null or a number is not.
bool isTextOrEmpty(const QJsonValue &v) { return v.isString(); }

// A base address the client can put a path after: http or https, a host, nothing after the path.
bool isAddress(const QJsonValue &v)
{
    const QUrl url(v.toString(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    return isText(v) && url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty() &&
           !url.hasQuery() && !url.hasFragment();
}

bool isTextList(const QJsonValue &v)
{
    // Every item must be a non-empty string; an empty array passes, since all_of holds on no
    // items.
    if (!v.isArray()) return false;
    const QJsonArray items = v.toArray();
    return std::all_of(items.begin(), items.end(), [](const QJsonValue &item) { return isText(item); });
}

// Refuses 0, negative numbers and any value that is not a number.
bool isSize(const QJsonValue &v) { return v.isDouble() && std::isfinite(v.toDouble()) && v.toDouble() > 0; }

bool isUnsigned32(const QJsonValue &v)
{
    const double d = v.toDouble(-1);
    return v.isDouble() && d >= 0 && d <= std::numeric_limits<quint32>::max() && d == std::floor(d);
}

// Takes the file's value where it has the right shape; `isValid` decides, `convert` reads it, and
// `expected` says what a wrong value should have been.
template <typename T, typename Valid, typename Convert>
void take(const QJsonObject &json, const Entry<T> &entry, Settings &settings, QStringList *invalid,
          const char *expected, Valid isValid, Convert convert)
{
    const QJsonValue value = read(json, entry);
    // An absent key keeps its default silently, but a JSON null is present and is reported as the
    // wrong kind.
    if (value.isUndefined()) {
        return;
    }
    if (isValid(value)) {
        *entry.field(settings) = convert(value);
    } else if (invalid) {
        // Adds lines like "hosts.mainApi (an http or https address)"; without a list, a wrong
        // value just keeps its default.
        invalid->append(QStringLiteral("%1 (%2)").arg(nameOf(entry), QLatin1String(expected)));
    }
}

// "line 3, column 7": where byte `offset` of `data` lies, as an editor counts.
QString positionOf(const QByteArray &data, qsizetype offset)
{
    const QByteArray before = data.left(offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    return QStringLiteral("line %1, column %2").arg(before.count('\n') + 1).arg(offset - lineStart + 1);
}

Settings &currentSettings()
{
    // Built from defaults() on first use and kept until exit; setCurrent() assigns into it, so
    // references from current() stay valid and see the new values.
    static Settings settings = Settings::defaults();
    return settings;
}

}  // namespace

Settings Settings::defaults()
{
    Settings s;
    const QString localStore = QStringLiteral("http://127.0.0.1:%1").arg(localStorePort);
    s.hosts = {localStore, localStore, localStore, localStore,
               localStore, localStore, localStore, localStore + QStringLiteral("/payment-aggregator"),
               localStore};
    s.store.customerServicePhone = QStringLiteral("4008208820");
    s.store.appStoreId = QStringLiteral("1000000001");
    s.keys.shareAppKey = QStringLiteral("0123456789abcdef01234567");
    s.keys.weChatAppId = QStringLiteral("wx0123456789abcdef");
    s.keys.weChatAppSecret = QStringLiteral("0123456789abcdef0123456789abcdef");
    s.keys.qqAppId = QStringLiteral("1000000000");
    s.keys.qqAppKey = QStringLiteral("Ab7Jr7Is3Bp2Od0P");
    s.keys.weiboAppKey = QStringLiteral("2000000000");
    s.keys.weiboRedirectUrl = QStringLiteral("https://api.weibo.com/oauth2/default.html");
    s.keys.analyticsAppId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    s.keys.pushAccessId = 2200000000u;
    s.keys.pushAccessKey = QStringLiteral("A0B1C2D3E4F5");
    // A placeholder: the local store makes its own key and scripts/run hands it over.
    s.keys.paymentAggregatorKey =
        QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
    s.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    s.standIns.photoLibraryFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    s.deviceIdentifierFile = DeviceIdentifier::defaultPath();
    return s;
}

const Settings &Settings::current() { return currentSettings(); }

void Settings::setCurrent(const Settings &settings) { currentSettings() = settings; }

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.json");
}

Settings Settings::load(const QString &path, QString *note)
{
    // An existing file is only read, never rewritten.
    if (QFileInfo::exists(path)) return read(path, note);
    const Settings created = defaults();
    QString reason;
    // The defaults are returned whether or not the file could be written; only the note differs.
    const QString told =
        created.save(path, &reason)
            ? QStringLiteral("Created %1 with the default settings").arg(path)
            : QStringLiteral("Could not create %1 (%2); using the default settings").arg(path, reason);
    if (note) *note = told;
    return created;
}

Settings Settings::read(const QString &path, QString *note)
{
    // The note is only ever assigned, never cleared, so it keeps whatever the caller put in it
    // when nothing is reported.
    const auto tell = [note](const QString &text) {
        if (note) {
            *note = text;
        }
    };
    QFile file(path);
    // Unlike load(), a missing file gives the defaults with no note.
    if (!file.exists()) return defaults();
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("Cannot read %1 (%2); using the default settings").arg(path, file.errorString()));
        return defaults();
    }
    const QByteArray data = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (!document.isObject()) {
        // Valid JSON that is not an object, such as "[1]", has no parse error and is reported as
        // "not a JSON object".
        const QString reason = error.error != QJsonParseError::NoError
                                   ? QStringLiteral("not JSON: %1 at %2 (byte %3)")
                                         .arg(error.errorString(), positionOf(data, error.offset))
                                         .arg(error.offset)
                                   : QStringLiteral("not a JSON object");
        tell(QStringLiteral("%1 is unusable (%2); using the default settings and leaving the file as it is")
                 .arg(path, reason));
        return defaults();
    }
    QStringList invalid;
    // Refused keys keep their defaults, and every other key still comes from the file.
    const Settings settings = fromJson(document.object(), &invalid);
    if (!invalid.isEmpty()) {
        tell(QStringLiteral("%1: wrong kind of value for %2; using their defaults")
                 .arg(path, invalid.join(QStringLiteral(", "))));
    }
    return settings;
}

Settings Settings::fromJson(const QJsonObject &json, QStringList *invalidKeys)
{
    // Starting from the defaults is what lets missing or refused keys keep their default values.
    Settings s = defaults();
    const auto text = [](const QJsonValue &v) { return v.toString(); };
    for (const auto &entry : kHosts) {
        take(json, entry, s, invalidKeys, "an http or https address", isAddress, text);
    }
    for (const auto &entry : kTexts) {
        take(json, entry, s, invalidKeys, "a text that is not empty", isText, text);
    }
    for (const auto &entry : kOptionalTexts) {
        take(json, entry, s, invalidKeys, "a text", isTextOrEmpty, text);
    }
    for (const auto &entry : kSizes) {
        take(json, entry, s, invalidKeys, "a number above 0", isSize,
             [](const QJsonValue &v) { return v.toDouble(); });
    }
    take(json, kPushAccessId, s, invalidKeys, "a whole number from 0 to 4294967295", isUnsigned32,
         [](const QJsonValue &v) { return static_cast<quint32>(v.toDouble()); });
    // Items were already checked to be non-empty strings, so the list conversion keeps each one.
    take(json, kSchemesWithoutApp, s, invalidKeys, "a list of texts", isTextList,
         [](const QJsonValue &v) { return v.toVariant().toStringList(); });
    return s;
}

QJsonObject Settings::toJson() const
{
    // The field accessors take a non-const Settings, so a copy is read instead of this const
    // object.
    Settings copy = *this;
    QJsonObject json;
    // Three spans let one loop walk the three QString tables in order: hosts, texts, then optional
    // texts.
    for (const auto entries :
         {std::span<const Entry<QString>>(kHosts), std::span<const Entry<QString>>(kTexts),
          std::span<const Entry<QString>>(kOptionalTexts)}) {
        for (const auto &entry : entries) {
            write(json, entry, *entry.field(copy));
        }
    }
    for (const auto &entry : kSizes) {
        write(json, entry, *entry.field(copy));
    }
    write(json, kPushAccessId, static_cast<double>(*kPushAccessId.field(copy)));
    write(json, kSchemesWithoutApp, QJsonArray::fromStringList(*kSchemesWithoutApp.field(copy)));
    return json;
}

bool Settings::save(const QString &path, QString *reason) const
{
    // A folder that is there already is the user's choice and stays as it is.
    const QString folder = QFileInfo(path).absolutePath();
    // The folder is made only when it is missing; an existing folder keeps its own permissions.
    if (!QFileInfo(folder).isDir() && !makePrivateFolder(folder, reason)) {
        return false;
    }
    // QSaveFile writes elsewhere until commit(), so a failed save leaves any earlier file at the
    // path as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // The file holds the service keys.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(QJsonDocument(toJson()).toJson(QJsonDocument::Indented));
        // commit() also fails when an earlier write failed, so errors from write() surface here.
        if (file.commit()) return true;
    }
    if (reason) *reason = file.errorString();
    return false;
}

}  // namespace platform
