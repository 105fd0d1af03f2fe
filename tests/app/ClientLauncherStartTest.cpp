#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/ui/Window.h"
#include "platform/web/WebEngine.h"

#include "ui/base/RPBaseTabBarC.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"
#include "app/RPStartViewController.h"

#include "support/EngineFolder.h"
#include "support/ScreenTestBase.h"

namespace {

// Calls `seen` once for the first paint `widget` receives, before the paint itself.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> seen) : m_seen(std::move(seen))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_seen) {
            m_seen();
            m_seen = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_seen;
};

// The client as main starts it, with a window, against the test store.
class ClientStartTest : public ScreenTestBase {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(waitForReplies());
        closeAlerts();
        if (delegate) delegate->window.reset();
        AppDelegate::setShared(nullptr);
        delegate.reset();
        ScreenTestBase::TearDown();
    }

    std::shared_ptr<AppDelegate> delegate;
};

TEST_F(ClientStartTest, TheStartScreenIsPaintedBeforeTheLaunchStepsRunThenTheyRunInOrder)
{
    store.route(QStringLiteral("/ios/version"), platform::Value::Object{{"status", 0}});
    store.route(QStringLiteral("/ad2"), platform::Value::Object{{"status", 0}});
    delegate = ClientLauncher::start(writeSettingsFile());
    ASSERT_TRUE(delegate);
    ASSERT_TRUE(delegate->window && delegate->window->hostWidget());
    useWindow(*delegate->window);
    const auto start = std::dynamic_pointer_cast<RPStartViewController>(window().rootViewController());
    ASSERT_TRUE(start);
    ASSERT_TRUE(start->backgroundImageView) << "the launch picture is what the first frame shows";

    bool painted = false;
    bool launchedAtPaint = true;
    bool listeningAtPaint = true;
    FirstPaintWatch watch(delegate->window->hostWidget(), [&] {
        painted = true;
        launchedAtPaint = delegate->isFirstGround;
        listeningAtPaint = delegate->instanceChannel != nullptr;
    });
    ASSERT_TRUE(pumpUntil([&] { return painted && delegate->instanceChannel != nullptr; }));
    EXPECT_FALSE(launchedAtPaint) << "the launch (and so its requests) comes after the first frame";
    EXPECT_FALSE(listeningAtPaint) << "so does the single-instance channel";

    // Then the launch's own requests, and the start screen's hold as before.
    EXPECT_TRUE(store.waitForRequests(QStringLiteral("/ios/version")));
    EXPECT_TRUE(store.waitForRequests(QStringLiteral("/ad2")));
    EXPECT_TRUE(settle());
    advance(RPStartViewController::kHoldDuration - 0.01);
    EXPECT_EQ(window().rootViewController(), start);
    advance(0.01);
    EXPECT_TRUE(std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController()));
}

// Nobody asked for a web page: the engine starts all the same, once the start screen shows, so that
// the shopper's first page does not wait for it.
TEST_F(ClientStartTest, TheBrowserEngineStartsAfterTheFirstFrameWithoutAPageAskedFor)
{
    delegate = ClientLauncher::start(writeSettingsFile());
    ASSERT_TRUE(delegate && delegate->window);
    useWindow(*delegate->window);
    platform::WebEngine &engine = platform::WebEngine::shared();
    // One folder for the test binary's engine, which outlives the test's data folder.
    engine.setStorageFolder(engineFolder());
    bool painted = false;
    bool startedAtPaint = true;
    FirstPaintWatch watch(delegate->window->hostWidget(), [&] {
        painted = true;
        startedAtPaint = engine.backend() != nullptr;
    });
    ASSERT_TRUE(pumpUntil([&] { return painted; }));
    EXPECT_FALSE(startedAtPaint) << "the first frame does not wait for the engine";

    constexpr int kEngineStartMs = 30000;
    EXPECT_TRUE(pumpUntil([&] { return engine.isStarted(); }, kEngineStartMs));
    engine.closeProfile();
}

}  // namespace
