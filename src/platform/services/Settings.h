#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "platform/services/DeviceProfile.h"

namespace platform {

// Base addresses of the store's services, without a trailing "/".
struct ServiceHosts {
    QString mainApi;
    QString cartApi;
    QString searchApi;
    QString promotionApi;
    QString webSite;
    QString helpPages;
    // The app store's look-up service, whose host also serves the review page.
    QString storeLookup;
    // The payment aggregator's server, which the payment stand-in tells each result.
    QString paymentAggregator;
    // The outside-account providers' authorisation (a stand-in on the local store by default).
    QString outsideLogin;
};

// What the store tells its customers: its customer-service telephone and its app's store identifier.
struct StoreFacts {
    QString customerServicePhone;
    QString appStoreId;
};

// How the outside-service stand-ins answer where a real service would ask the shopper.
struct StandIns {
    // "ask": the payment stand-in shows its sheet; "success", "cancel" or "fail": it answers that.
    QString paymentResult = QStringLiteral("ask");
    // The photo library: the folder of pictures the picker's file dialog opens on.
    QString photoLibraryFolder;
    // The camera: each shot takes the next picture of this folder; empty (the default) or a folder
    // without pictures means the device has no camera.
    QString cameraFolder;
    // The address schemes whose app the device lacks ("weixin" ...); none by default.
    QStringList schemesWithoutApp;
};

// Credentials of the outside services. They are configuration, never compiled-in secrets, and are
// never written to a log.
struct ServiceKeys {
    QString shareAppKey;
    QString weChatAppId;
    QString weChatAppSecret;
    QString qqAppId;
    QString qqAppKey;
    QString weiboAppKey;
    QString weiboRedirectUrl;
    QString analyticsAppId;
    quint32 pushAccessId = 0;
    QString pushAccessKey;
    // What the payment stand-in signs its notices to the aggregator's server with.
    QString paymentAggregatorKey;
};

// Everything that differs between installations: where the services are, their keys, the data
// folder and the device the client behaves as. Kept in one JSON file with sections "hosts", "keys",
// "store", "standIns", "device" and the texts "dataFolder" and "deviceIdentifierFile"; a key the file
// lacks, or holds with the wrong type (a host that is not an http or https address), keeps its default.
class Settings {
public:
    static constexpr int localStorePort = 8765;

    ServiceHosts hosts;
    ServiceKeys keys;
    StoreFacts store;
    StandIns standIns;
    QString dataFolder;
    // Outside the data folder by default, so that a fresh data folder keeps the device's identity.
    QString deviceIdentifierFile;
    DeviceProfile device;

    // Points every host at the local store on loopback; placeholder keys of the real keys' shapes.
    static Settings defaults();
    // The settings of the running client (defaults until setCurrent()).
    static const Settings &current();
    static void setCurrent(const Settings &settings);

    // <config folder of the app>/settings.json
    static QString defaultPath();
    // Reads `path`. A missing file is created with the defaults (readable by its owner only). A file
    // that is not a JSON object gives the defaults and is left as it is. `*note` (when given) gets a
    // line for the log about what happened (where a broken file breaks, which keys were refused), or
    // stays empty; it never holds a value from the file.
    static Settings load(const QString &path, QString *note = nullptr);
    // load() without creating anything: a missing file gives the defaults.
    static Settings read(const QString &path, QString *note = nullptr);

    static Settings fromJson(const QJsonObject &json, QStringList *invalidKeys = nullptr);
    QJsonObject toJson() const;
    // Writes the file (readable by its owner only), making its folder where missing; false with the
    // reason in `*reason` when it cannot.
    bool save(const QString &path, QString *reason = nullptr) const;
};

}  // namespace platform
