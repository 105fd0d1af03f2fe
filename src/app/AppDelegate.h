#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

#include "platform/foundation/Value.h"
#include "platform/services/LaunchOptions.h"
#include "platform/ui/Window.h"

namespace platform {
class AlertView;
class InstanceChannel;
class Timer;
}  // namespace platform

class RPBaseViewController;

// The application's delegate: the launch sequence, the answers to foreground, background and
// activation, push registration, and the state that screens read through shared().
class AppDelegate : public std::enable_shared_from_this<AppDelegate> {
public:
    AppDelegate();
    ~AppDelegate();

    // The delegate of the running client (set by the launch); empty before. The shared delegate is
    // where base screens record themselves as `vc` when they are about to appear.
    static const std::shared_ptr<AppDelegate> &shared();
    static void setShared(std::shared_ptr<AppDelegate> delegate);

    // Seeds the session keys, configures the outside services and prepares the cart file.
    bool didFinishLaunchingWithOptions(const platform::LaunchOptions &launchOptions);
    void applicationWillEnterForeground();
    void applicationDidEnterBackground();
    void applicationDidBecomeActive();
    void isFirstGroundNow();

    void registerPushForIOS8();
    void registerPush();
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken);

    // Opens what the push payload the client was started with points at, on the current screen's
    // stack; when the current screen is in none (the start screen), on the first screen that is.
    void toSelecterViewControler();
    // A push received while the client runs: offered in an alert while the client is in use, else
    // opened at once.
    void didReceiveRemoteNotification(const platform::Value &userInfo);
    // An address that reopens the client. Payment returns go to the payment aggregator (true); every
    // other address to the sharing service, whose answer is returned.
    bool openURL(const QUrl &url);
    // What the payment aggregator answers for a payment returned through openURL.
    void paymentCompleted(const QString &result);

    // The version check and the promotion call of each launch, and the forced-update reminder.
    void getiOSVersionNetWork();
    void appPopularizeNetWork();
    void openVersionTimer();
    void removeVersionTimer();
    void addAlertView();
    void performDismiss();
    // The answer to the version alert tagged `alertTag`.
    void alertViewClickedButtonAtIndex(int alertTag, int buttonIndex);

    static constexpr int kForcedUpdateTag = 10000;
    static constexpr int kOptionalUpdateTag = 10001;
    static constexpr double kReminderInterval = 15.0;
    static constexpr double kReminderShownFor = 10.0;

    // The main window; its first root is the main storyboard's initial scene.
    std::unique_ptr<platform::Window> window;
    // The current top screen, recorded by the base screen as it is about to appear.
    std::weak_ptr<RPBaseViewController> vc;
    // Cart hold time in seconds: nothing in the client sets it other than to 0.
    qint64 shopTime = 0;
    // The client is in the foreground and settled; decides how a received push is offered.
    bool isFirstGround = false;
    platform::Value userDicForMessege;
    QString currentVersion;
    // The server's version verdict (1 forced update, 2 optional update) and whether the store
    // publishes a newer version than this one.
    qint64 isVersion = 0;
    bool isUpdata = false;
    std::shared_ptr<platform::Timer> VersionTimer;
    std::shared_ptr<platform::AlertView> versionAlertView;
    // Where later starts of the client hand over their addresses and pushes.
    std::unique_ptr<platform::InstanceChannel> instanceChannel;

private:
    void seedLaunchKeys();
    void seedSessionKeys();
    void configureShareService();
    void prepareCart();
    void startAnalytics();
    void startPushClient(const platform::LaunchOptions &launchOptions);
    void resetCartLevelAndBadges();
    void routePayload(const platform::Value &payload);
    // Records `screen` as `vc`, and routes a launch payload that waits for a screen in a stack.
    void screenBecameCurrent(const std::shared_ptr<RPBaseViewController> &screen);
    void versionVerdict(qint64 verdict, bool newerInStore);
    std::shared_ptr<platform::AlertView> showVersionAlert(int tag);
    void openStorePage() const;
    // Runs `step` on this delegate `seconds` later on the clock, unless the delegate is gone by then.
    void after(double seconds, void (AppDelegate::*step)());

    bool m_launchPayloadWaits = false;
};
