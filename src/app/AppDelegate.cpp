/*
 * Drives launch and the app's lifecycle. On launch it seeds stored keys, asks for a version
 * verdict, sets up sharing, cart storage, analytics and push, then routes any launch notification
 * half a second later. It tracks the screen last made current through the recorder installed by
 * setShared, and opens push payloads on that screen's navigation stack. A launch payload waits
 * until a screen inside a stack appears. The version verdict decides the update alerts; a forced
 * one is repeated by a timer while the app is in the foreground. Delayed and asynchronous steps
 * hold the delegate weakly, so they do nothing once it is gone.
 */
#include "app/AppDelegate.h"

#include <QDebug>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/services/AppInfo.h"
#include "platform/services/InstanceChannel.h"
#include "platform/services/PaymentAggregator.h"
#include "platform/services/PushClient.h"
#include "platform/services/RemoteNotifications.h"
#include "platform/services/Settings.h"
#include "platform/services/ShareService.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/AlertView.h"

#include "net/NSUserDefaultsExtension.h"
#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/MyTool.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/CartFile.h"
#include "ui/shared/PaymentOutcome.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/HtmlScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"
#include "ui/shared/scenes/ReportDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "app/AppCalls.h"
#include "app/AppLogCategories.h"

namespace {

std::shared_ptr<AppDelegate> &sharedDelegate()
{
    // Function-local, so it exists on first use. It is returned by reference so setShared can
    // replace it.
    static std::shared_ptr<AppDelegate> delegate;
    return delegate;
}

platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

void setIfAbsent(const QString &key, const platform::Value &value)
{
    // Only an absent key is written, so a value stored by an earlier launch survives.
    if (!defaults().contains(key)) {
        defaults().set(key, value);
    }
}

constexpr int kAllNotificationTypes =
    platform::NotificationBadge | platform::NotificationSound | platform::NotificationAlert;

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

const std::shared_ptr<AppDelegate> &AppDelegate::shared() { return sharedDelegate(); }

void AppDelegate::setShared(std::shared_ptr<AppDelegate> delegate)
{
    sharedDelegate() = std::move(delegate);
    // The recorder looks up shared() at each call rather than capturing the delegate. It therefore
    // follows a later setShared, and does nothing while no delegate is set.
    RPBaseViewController::setCurrentScreenRecorder([](const std::shared_ptr<RPBaseViewController> &screen) {
        if (const auto &current = shared()) {
            current->screenBecameCurrent(screen);
        }
    });
}

bool AppDelegate::didFinishLaunchingWithOptions(const platform::LaunchOptions &launchOptions)
{
    // Marks the app as freshly in the foreground. Notifications arriving in this state are
    // confirmed with an alert before routing.
    isFirstGround = true;
    Session::endOnExpiredReplies();
    CartBadge::followSession();
    seedLaunchKeys();
    getiOSVersionNetWork();
    seedSessionKeys();
    configureShareService();
    prepareCart();
    startAnalytics();
    defaults().set(QStringLiteral("MyIP"), MyTool::getIPAddress());
    startPushClient(launchOptions);

    // The launch payload is kept and routed half a second later by toSelecterViewControler, which
    // defers it again if no screen in a stack is current by then.
    userDicForMessege = launchOptions.remoteNotification;
    after(0.5, &AppDelegate::toSelecterViewControler);
    resetCartLevelAndBadges();
    appPopularizeNetWork();
    return true;
}

void AppDelegate::seedLaunchKeys()
{
    defaults().set(QStringLiteral("newNoti"), QStringLiteral("2"));
    // Later in launch, appPopularizeNetWork overwrites `currentVersion` with the stored sandbox
    // version, or an empty text when none is stored.
    currentVersion = platform::AppInfo::current().shortVersion;
    defaults().set(QStringLiteral("Version"), currentVersion);
}

void AppDelegate::seedSessionKeys()
{
    Session::seedKeys();
    setIfAbsent(QStringLiteral("SELECTE_TAGS"), platform::Value::Array{});
}

void AppDelegate::prepareCart()
{
    CartFile::createTables(platform::Settings::current().dataFolder);
    const platform::Value dbIndex = defaults().value(QStringLiteral("dbIndex"));
    // For example, a missing dbIndex or "0" becomes "1", while "3" is kept.
    if (dbIndex.isMissing() || dbIndex.text() == QLatin1String("0")) {
        defaults().set(QStringLiteral("dbIndex"), QStringLiteral("1"));
    }
}

void AppDelegate::resetCartLevelAndBadges()
{
    CartBadge::seedLevel();
    // The order badge counters start at "0" on every launch.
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
    // Named only to label the flag: QQ login falls back to the web when the QQ app is absent.
    const bool webLoginWhenQQIsMissing = true;
    share.setQQ(keys.qqAppId, keys.qqAppKey, webSite, webLoginWhenQQIsMissing);
    share.setWeibo(keys.weiboAppKey, keys.weiboRedirectUrl);
    share.hideTargetsWhenNotInstalled({QStringLiteral("qq"), QStringLiteral("qzone"),
                                       QStringLiteral("wxsession"), QStringLiteral("wxtimeline")});
    // The outside accounts a phone holds are its own: the device identifier names them.
    share.setLoginProvider(
        platform::Settings::current().hosts.outsideLogin + QStringLiteral("/outside-login/authorize"),
        MyTool::UDID());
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
    // The handler does nothing when the delegate is gone or push is unregistered. System version 8
    // or later takes the category registration; older systems take the type-only one.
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

void AppDelegate::applicationWillEnterForeground()
{
    // Only a forced verdict (1) touches the timer. The reminder restarts when the store has a
    // newer build, and is paused otherwise.
    if (isVersion == 1) {
        if (isUpdata) {
            openVersionTimer();
        } else {
            removeVersionTimer();
        }
    }
    // For the first second after coming forward, `isFirstGround` stays false. A notification
    // tapped to bring the app forward is therefore routed directly, without the confirm alert.
    after(1.0, &AppDelegate::isFirstGroundNow);
}

void AppDelegate::applicationDidEnterBackground()
{
    // Pausing the reminder and clearing the flag means a notification arriving now routes without
    // asking.
    removeVersionTimer();
    isFirstGround = false;
}

void AppDelegate::applicationDidBecomeActive()
{
    // Clears the app icon's badge each time the app becomes active.
    platform::RemoteNotifications::shared().setApplicationBadgeNumber(0);
}

void AppDelegate::isFirstGroundNow() { isFirstGround = true; }

void AppDelegate::registerPushForIOS8()
{
    platform::NotificationAction accept;
    accept.identifier = QStringLiteral("ACCEPT_IDENTIFIER");
    accept.title = QStringLiteral("Accept");
    accept.activatesInForeground = true;
    // The same accept action is given for both action lists of the category.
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
    // The channel is set before the token is registered. Both outcome callbacks only log.
    push.setChannel(QStringLiteral("appstore"));
    push.registerDeviceToken(
        deviceToken, [] { qCDebug(applog::push) << "Push: device token registered"; },
        [] { qCWarning(applog::push) << "Push: device token refused"; });
}

void AppDelegate::toSelecterViewControler()
{
    // Does nothing when launch carried no notification payload.
    if (userDicForMessege.size() == 0) {
        return;
    }
    // The start screen is current for its first seconds and lies in no navigation stack: the payload
    // then waits for the first screen that does, rather than being lost.
    const auto current = vc.lock();
    if (!current || !current->navigationController()) {
        m_launchPayloadWaits = true;
        return;
    }
    routePayload(userDicForMessege);
}

void AppDelegate::screenBecameCurrent(const std::shared_ptr<RPBaseViewController> &screen)
{
    vc = screen;
    // Only a screen inside a navigation controller takes a waiting payload. The flag is cleared
    // before dispatching, so a second screen becoming current cannot route it again.
    if (!m_launchPayloadWaits || !screen->navigationController()) return;
    m_launchPayloadWaits = false;
    // Once the screen has appeared: a push from inside its appearance would start one transition
    // within another.
    platform::dispatch::toMain([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->routePayload(self->userDicForMessege);
    });
}

void AppDelegate::didReceiveRemoteNotification(const platform::Value &userInfo)
{
    platform::PushClient::shared().handleReceiveNotification(userInfo);
    // Outside the first-foreground state, the payload opens at once. Otherwise the alert shows the
    // `aps.alert` text, and its action routes the payload.
    if (!isFirstGround) {
        routePayload(userInfo);
        return;
    }
    const QString message = userInfo[QStringLiteral("aps")][QStringLiteral("alert")].text();
    showConfirmWithCancel(QStringLiteral("如梵百货"), message, QStringLiteral("残忍拒绝"),
                          QStringLiteral("欣然前往"), [weak = weak_from_this(), userInfo] {
                              if (const auto self = weak.lock()) self->routePayload(userInfo);
                          });
}

// The first routing key the payload holds decides the screen, opened on the current screen's stack;
// without a current screen in a stack nothing opens.
void AppDelegate::routePayload(const platform::Value &payload)
{
    const std::shared_ptr<RPBaseViewController> current = vc.lock();
    if (!current) return;
    const auto text = [&payload](const char *key) { return payload[QLatin1String(key)].text(); };
    // The checks run in this order. For example, a payload with both productId and activity opens
    // the product detail, and one with none of the four keys opens nothing.
    if (payload.contains(QStringLiteral("dailyIdtype1"))) {
        SceneOpener::push(*current, ReportDetailScene{text("dailyIdtype1")});
    } else if (payload.contains(QStringLiteral("dailyIdtype2"))) {
        SceneOpener::push(*current, ReportProductScene{text("dailyIdtype2")});
    } else if (payload.contains(QStringLiteral("productId"))) {
        SceneOpener::push(*current, ProductDetailScene{text("productId"), /*isFlash=*/false});
    } else if (payload.contains(QStringLiteral("activity"))) {
        SceneOpener::push(*current, HtmlScene{text("activity")});
    }
}

bool AppDelegate::openURL(const QUrl &url)
{
    const QString host = url.host();
    // Payment hosts go to the payment aggregator and are reported as handled. Any other URL is
    // offered to the share service, whose answer is returned.
    if (host == QLatin1String("pay") || host == QLatin1String("safepay") ||
        host == QLatin1String(platform::PaymentAggregator::resultHost)) {
        platform::PaymentAggregator::shared().handleOpenURL(url,
                                                            [weak = weak_from_this()](const QString &result) {
                                                                if (const auto self = weak.lock())
                                                                    self->paymentCompleted(result);
                                                            });
        return true;
    }
    return platform::ShareService::shared().handleOpenURL(url);
}

// The outcome is shown on the screen last made current. The pointer is empty if that screen is
// gone.
void AppDelegate::paymentCompleted(const QString &result) { PaymentOutcome::show(vc.lock(), result); }

void AppDelegate::getiOSVersionNetWork()
{
    AppCalls::fetchVersionVerdict([weak = weak_from_this()](const ResponseEnvelope &answer) {
        // Whatever the status: a failed call's text counts as no verdict.
        const qint64 verdict = answer.result().intValue();
        // The store comparison runs only after the verdict arrives. Both results reach
        // versionVerdict together.
        MyTool::checkVersion([weak, verdict](bool newerInStore) {
            if (const auto self = weak.lock()) self->versionVerdict(verdict, newerInStore);
        });
    });
}

void AppDelegate::versionVerdict(qint64 verdict, bool newerInStore)
{
    // The verdict is stored even when no alert shows, because applicationWillEnterForeground reads
    // it. For example, verdict 2 with a newer build shows the optional alert without keeping it,
    // while verdict 1 keeps the forced alert so performDismiss can close it.
    isVersion = verdict;
    isUpdata = newerInStore;
    if (!isUpdata) return;
    if (isVersion == 2) {
        showVersionAlert(kOptionalUpdateTag);
    } else if (isVersion == 1) {
        versionAlertView = showVersionAlert(kForcedUpdateTag);
    }
}

std::shared_ptr<platform::AlertView> AppDelegate::showVersionAlert(int tag)
{
    const bool forced = tag == kForcedUpdateTag;
    // The forced alert has only "立即更新". The optional one has "残忍拒绝" as cancel and "立即更新" as button
    // 1.
    const auto alert =
        showChoiceAlert(forced ? QStringLiteral("检测到最新版本") : QStringLiteral("检测到新版本"),
                        forced ? QStringLiteral("现版本太低无法使用,请前往更新")
                               : QStringLiteral("亲，如梵君更新了新版本赶紧试一下吧"),
                        forced ? QStringLiteral("立即更新") : QStringLiteral("残忍拒绝"),
                        forced ? QStringList() : QStringList{QStringLiteral("立即更新")},
                        [weak = weak_from_this(), tag](int buttonIndex) {
                            if (const auto self = weak.lock())
                                self->alertViewClickedButtonAtIndex(tag, buttonIndex);
                        });
    alert->setTag(tag);
    return alert;
}

void AppDelegate::alertViewClickedButtonAtIndex(int alertTag, int buttonIndex)
{
    // Any button of the forced alert opens the store. On the optional alert, only button 1 does.
    if (alertTag == kForcedUpdateTag || (alertTag == kOptionalUpdateTag && buttonIndex == 1)) {
        openStorePage();
    }
}

void AppDelegate::openStorePage() const
{
    const platform::Settings &settings = platform::Settings::current();
    QUrl page;
    // The store page uses the itms-apps scheme, the host of the configured store lookup address,
    // and the path "/app/id" followed by the app's store id.
    page.setScheme(QStringLiteral("itms-apps"));
    page.setHost(QUrl(settings.hosts.storeLookup).host());
    page.setPath(QStringLiteral("/app/id") + settings.store.appStoreId);
    platform::UrlOpener::shared().openUrl(page);
}

void AppDelegate::openVersionTimer()
{
    // Any earlier timer is invalidated first, so only one repeating reminder runs. Each tick calls
    // addAlertView.
    if (VersionTimer) VersionTimer->invalidate();
    VersionTimer = platform::Timer::scheduled(kReminderInterval, /*repeats=*/true, weak_from_this(),
                                              [this](platform::Timer &) { addAlertView(); });
}

void AppDelegate::removeVersionTimer()
{
    // The timer is pushed to the distant future rather than invalidated. The next openVersionTimer
    // replaces it anyway.
    if (VersionTimer) VersionTimer->setFireDate(platform::Timer::distantFuture());
}

void AppDelegate::addAlertView()
{
    // Each tick shows a fresh forced alert and closes it after `kReminderShownFor` seconds.
    versionAlertView = showVersionAlert(kForcedUpdateTag);
    after(kReminderShownFor, &AppDelegate::performDismiss);
}

// Closes the reminder shown last; not a tap, so the store page does not open.
void AppDelegate::performDismiss()
{
    if (versionAlertView) versionAlertView->dismissWithClickedButtonIndex(0, true);
}

void AppDelegate::appPopularizeNetWork()
{
    // The stored version is read before the current one is saved. The install is then reported
    // only on a first launch (none stored) or when the stored version differs from the bundle's.
    // The reply is only logged.
    const std::optional<QString> previous = NSUserDefaultsExtension::versionFromSandBox();
    currentVersion = previous.value_or(QString());
    NSUserDefaultsExtension::saveCurrentVersion();
    if (previous && *previous == NSUserDefaultsExtension::versionFromInfoPlist()) return;
    AppCalls::reportInstall([](const ResponseEnvelope &answer) {
        qInfo().noquote() << "Promotion call answered" << answer.status();
    });
}

void AppDelegate::after(double seconds, void (AppDelegate::*step)())
{
    // The delegate is held weakly, and the member step runs on the locked pointer only if it still
    // exists.
    platform::dispatch::after(seconds, [weak = weak_from_this(), step] {
        if (const auto self = weak.lock()) {
            (self.get()->*step)();
        }
    });
}
