#pragma once

#include "platform/foundation/Value.h"
#include "platform/services/LaunchOptions.h"
#include "platform/ui/Window.h"

#include <QByteArray>
#include <QString>

#include <memory>

class RPBaseViewController;

// The application's delegate: the launch sequence, the answers to foreground, background and
// activation, push registration, and the state that screens read through shared().
class AppDelegate : public std::enable_shared_from_this<AppDelegate> {
public:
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

    // Opens what the push payload the client was started with points at.
    void toSelecterViewControler();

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

private:
    void seedLaunchKeys();
    void configureShareService();
    void prepareCart();
    void startAnalytics();
    void startPushClient(const platform::LaunchOptions &launchOptions);
    void resetCartLevelAndBadges();
    // Runs `step` on this delegate `seconds` later on the clock, unless the delegate is gone by then.
    void after(double seconds, void (AppDelegate::*step)());
};
