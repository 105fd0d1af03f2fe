#include "app/AppDelegate.h"

#include <QDebug>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/services/AppInfo.h"
#include "platform/services/PushClient.h"
#include "platform/services/RemoteNotifications.h"
#include "platform/services/Settings.h"
#include "platform/services/ShareService.h"

#include "net/MyTool.h"

#include "ui/base/RPBaseViewController.h"

#include "app/AppLogCategories.h"
#include "app/CartFile.h"

namespace {

std::shared_ptr<AppDelegate> &sharedDelegate()
{
    static std::shared_ptr<AppDelegate> delegate;
    return delegate;
}

platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

void setIfAbsent(const QString &key, const platform::Value &value)
{
    if (!defaults().contains(key)) {
        defaults().set(key, value);
    }
}

constexpr int kAllNotificationTypes =
    platform::NotificationBadge | platform::NotificationSound | platform::NotificationAlert;

}  // namespace

const std::shared_ptr<AppDelegate> &AppDelegate::shared() { return sharedDelegate(); }

void AppDelegate::setShared(std::shared_ptr<AppDelegate> delegate)
{
    sharedDelegate() = std::move(delegate);
    RPBaseViewController::setCurrentScreenRecorder([](const std::shared_ptr<RPBaseViewController> &screen) {
        if (const auto &current = shared()) {
            current->vc = screen;
        }
    });
}

bool AppDelegate::didFinishLaunchingWithOptions(const platform::LaunchOptions &launchOptions)
{
    isFirstGround = true;
    seedLaunchKeys();
    configureShareService();
    prepareCart();
    startAnalytics();
    defaults().set(QStringLiteral("MyIP"), MyTool::getIPAddress());
    startPushClient(launchOptions);

    userDicForMessege = launchOptions.remoteNotification;
    after(0.5, &AppDelegate::toSelecterViewControler);
    resetCartLevelAndBadges();
    return true;
}

void AppDelegate::seedLaunchKeys()
{
    defaults().set(QStringLiteral("newNoti"), QStringLiteral("2"));
    currentVersion = QLatin1String(platform::AppInfo::shortVersion);
    defaults().set(QStringLiteral("Version"), currentVersion);

    setIfAbsent(QStringLiteral("userId"), QStringLiteral("0"));
    setIfAbsent(QStringLiteral("token"), QString());
    setIfAbsent(QStringLiteral("SELECTE_TAGS"), platform::Value::Array{});
}

void AppDelegate::prepareCart()
{
    CartFile::createTables(platform::Settings::current().dataFolder);
    const platform::Value dbIndex = defaults().value(QStringLiteral("dbIndex"));
    if (dbIndex.isMissing() || dbIndex.text() == QLatin1String("0")) {
        defaults().set(QStringLiteral("dbIndex"), QStringLiteral("1"));
    }
}

void AppDelegate::resetCartLevelAndBadges()
{
    platform::Value carLevel = defaults().value(QStringLiteral("CarLevel"));
    if (carLevel.isMissing() || carLevel.text().isEmpty()) {
        carLevel = QStringLiteral("1");
    }
    defaults().set(QStringLiteral("CarLevel"), carLevel);
    for (const char *badge : {"waitPay", "waitConsignee", "waitJudge"}) {
        defaults().set(QLatin1String(badge), QStringLiteral("0"));
    }
}

void AppDelegate::configureShareService()
{
    const platform::ServiceKeys &keys = platform::Settings::current().keys;
    const QString &webSite = platform::Settings::current().hosts.webSite;
    platform::ShareService &share = platform::ShareService::shared();
    share.setAppKey(keys.shareAppKey);
    share.setLogEnabled(true);
    share.setWeChat(keys.weChatAppId, keys.weChatAppSecret, webSite);
    const bool webLoginWhenQQIsMissing = true;
    share.setQQ(keys.qqAppId, keys.qqAppKey, webSite, webLoginWhenQQIsMissing);
    share.setWeibo(keys.weiboAppKey, keys.weiboRedirectUrl);
    share.hideTargetsWhenNotInstalled({QStringLiteral("qq"), QStringLiteral("qzone"),
                                       QStringLiteral("wxsession"), QStringLiteral("wxtimeline")});
}

void AppDelegate::startAnalytics()
{
    platform::AnalyticsReporter &analytics = platform::AnalyticsReporter::shared();
    analytics.setCrashReportEnabled(true);
    analytics.startWithAppId(platform::Settings::current().keys.analyticsAppId, QStringLiteral("AppStore"));
}

void AppDelegate::startPushClient(const platform::LaunchOptions &launchOptions)
{
    const platform::ServiceKeys &keys = platform::Settings::current().keys;
    platform::PushClient &push = platform::PushClient::shared();
    push.start(keys.pushAccessId, keys.pushAccessKey);
    push.setReregistrationHandler([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self || platform::PushClient::shared().isUnregistered()) {
            return;
        }
        if (platform::Settings::current().device.systemVersionNumber() >= 8) {
            self->registerPushForIOS8();
        } else {
            self->registerPush();
        }
    });
    push.handleLaunching(launchOptions);
}

void AppDelegate::applicationWillEnterForeground() { after(1.0, &AppDelegate::isFirstGroundNow); }

void AppDelegate::applicationDidEnterBackground() { isFirstGround = false; }

void AppDelegate::applicationDidBecomeActive()
{
    platform::RemoteNotifications::shared().setApplicationBadgeNumber(0);
}

void AppDelegate::isFirstGroundNow() { isFirstGround = true; }

void AppDelegate::registerPushForIOS8()
{
    platform::NotificationAction accept;
    accept.identifier = QStringLiteral("ACCEPT_IDENTIFIER");
    accept.title = QStringLiteral("Accept");
    accept.activatesInForeground = true;
    platform::NotificationCategory invite{QStringLiteral("INVITE_CATEGORY"), {accept}, {accept}};
    platform::RemoteNotifications &notifications = platform::RemoteNotifications::shared();
    notifications.registerUserNotificationSettings({kAllNotificationTypes, {invite}});
    notifications.registerForRemoteNotifications();
}

void AppDelegate::registerPush()
{
    platform::RemoteNotifications::shared().registerForRemoteNotificationTypes(kAllNotificationTypes);
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken)
{
    platform::PushClient &push = platform::PushClient::shared();
    push.setChannel(QStringLiteral("appstore"));
    push.registerDeviceToken(
        deviceToken, [] { qCDebug(applog::push) << "Push: device token registered"; },
        [] { qCWarning(applog::push) << "Push: device token refused"; });
}

void AppDelegate::toSelecterViewControler()
{
    if (userDicForMessege.size() == 0) {
        return;
    }
    // Routing the payload onto the current screen arrives together with the screens it opens.
}

void AppDelegate::after(double seconds, void (AppDelegate::*step)())
{
    platform::dispatch::after(seconds, [weak = weak_from_this(), step] {
        if (const auto self = weak.lock()) {
            (self.get()->*step)();
        }
    });
}
