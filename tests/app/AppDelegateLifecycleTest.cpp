/*
 * Exercises the delegate's foreground bookkeeping from the fixture's launch() and moves time only
 * through the shared test clock. isFirstGround drops when the app enters the background and comes
 * back only after one full second in the foreground. The tests also check that pending timers do
 * not keep a released delegate alive and that becoming active zeroes the remote-notification
 * badge. ApplicationStateRelay turns Qt application states into the delegate's lifecycle calls.
 */
#include "app/ApplicationStateRelay.h"

#include "LaunchFixture.h"

using platform::Clock;

namespace {

class AppDelegateLifecycleTest : public LaunchFixture {};

TEST_F(AppDelegateLifecycleTest, ForegroundSettlesOneSecondAfterComingBack)
{
    const auto delegate = launch();
    ASSERT_TRUE(delegate->isFirstGround);

    delegate->applicationDidEnterBackground();
    EXPECT_FALSE(delegate->isFirstGround);
    delegate->applicationWillEnterForeground();
    EXPECT_FALSE(delegate->isFirstGround);
    // 0.75 s after coming back is still short of the one-second settling delay, so the flag stays
    // false; the further 0.25 s reaches exactly 1.0 s and sets it.
    Clock::shared().advance(0.75);
    EXPECT_FALSE(delegate->isFirstGround);
    Clock::shared().advance(0.25);
    EXPECT_TRUE(delegate->isFirstGround);
}

TEST_F(AppDelegateLifecycleTest, TimersOfAReleasedDelegateDoNotFire)
{
    auto delegate = launch();
    delegate->applicationWillEnterForeground();
    // The weak pointer watches the delegate without owning it, so after reset() expiry shows that
    // the foreground timer keeps no strong reference.
    const std::weak_ptr<AppDelegate> weak = delegate;
    delegate.reset();

    // Two seconds passes the one-second delay, so the timer's moment comes while its delegate is
    // already gone.
    Clock::shared().advance(2);
    EXPECT_TRUE(weak.expired());
}

TEST_F(AppDelegateLifecycleTest, BecomingActiveClearsTheBadge)
{
    const auto delegate = launch();
    platform::RemoteNotifications::shared().setApplicationBadgeNumber(5);

    delegate->applicationDidBecomeActive();
    EXPECT_EQ(platform::RemoteNotifications::shared().applicationBadgeNumber(), 0);
}

TEST_F(AppDelegateLifecycleTest, DesktopStatesBecomeTheDelegatesSteps)
{
    const auto delegate = launch();
    ApplicationStateRelay relay(delegate);
    platform::RemoteNotifications &notifications = platform::RemoteNotifications::shared();

    notifications.setApplicationBadgeNumber(3);
    relay.stateChanged(Qt::ApplicationInactive);  // lost the focus: still in the foreground
    EXPECT_TRUE(delegate->isFirstGround);
    EXPECT_EQ(notifications.applicationBadgeNumber(), 3);

    // Hidden, unlike Inactive, counts as leaving for the background and clears the flag.
    relay.stateChanged(Qt::ApplicationHidden);
    EXPECT_FALSE(delegate->isFirstGround);
    // Active after Hidden clears the badge at once but only starts the one-second settling period,
    // so the flag stays false until the clock moves.
    relay.stateChanged(Qt::ApplicationActive);
    EXPECT_EQ(notifications.applicationBadgeNumber(), 0);
    EXPECT_FALSE(delegate->isFirstGround);
    Clock::shared().advance(1);
    EXPECT_TRUE(delegate->isFirstGround);

    // Becoming active again without having been away does not start a new settling period.
    relay.stateChanged(Qt::ApplicationInactive);
    relay.stateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(delegate->isFirstGround);
}

}  // namespace
