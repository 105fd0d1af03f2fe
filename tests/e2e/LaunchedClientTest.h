#pragma once

#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

#include "platform/media/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/WebEngine.h"

#include "ui/base/RPBaseTabBarC.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"

#include "LocalStore.h"
#include "support/EngineFolder.h"
#include "support/ScreenTestBase.h"

// The client as a shopper starts it: its launch and main window against the local store on loopback,
// the helpers acting on that window.
class LaunchedClientTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        startLocalStore();
        pointHostsAt(localStore->origin());
        changeSettings([this](platform::Settings &settings) {
            settings.keys.paymentAggregatorKey = localStore->paymentAggregatorKey();
        });
        launchClient();
    }

    // The store keeps its state in a folder of the test's own, as the shipped store does under the
    // user's data folder, so a restart finds it again.
    void startLocalStore(quint16 port = 0)
    {
        QString error;
        localStore = LocalStore::create(
            {LocalStore::shippedDataFolder(), stateDir.path(), false, secrets::HashCost::Minimum}, &error);
        ASSERT_TRUE(localStore) << error.toStdString();
        ASSERT_NE(localStore->listen(port), 0);
    }

    // Stops the store and starts it again on the same port over the same state.
    void restartLocalStore()
    {
        const quint16 port = localStore->port();
        localStore.reset();
        startLocalStore(port);
    }

    // Launches the client with the current settings, written to a file as a shopper's would be, and
    // makes its window the one the helpers act on.
    void launchClient()
    {
        delegate = ClientLauncher::launch(writeSettingsFile());
        ASSERT_TRUE(delegate);
        // The browser engine's profile stays for the whole test binary (see engineFolder()).
        platform::WebEngine::shared().setStorageFolder(engineFolder());
        ClientLauncher::openMainWindow(*delegate);
        useWindow(*delegate->window);
    }

    void TearDown() override
    {
        // A reply still on its way when the store goes would fail in the next test.
        EXPECT_TRUE(waitForReplies());
        closeAlerts();
        if (delegate) {
            delegate->window.reset();
        }
        AppDelegate::setShared(nullptr);
        delegate.reset();
        ScreenTestBase::TearDown();
    }

    // The navigation controller of the tab shown now.
    static std::shared_ptr<platform::NavigationController> shownNavigation(const RPBaseTabBarC &tabFrame)
    {
        return std::dynamic_pointer_cast<platform::NavigationController>(tabFrame.selectedViewController());
    }
    // The screen on top of the tab shown now, once the start screen has given way to the tabs.
    std::shared_ptr<platform::ViewController> top() const
    {
        const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
        return shownNavigation(*tabFrame)->topViewController();
    }

    // Waits until the pictures at `urls` have been downloaded: the views that asked for them share the
    // downloads, so they have them too. Then lets their fade-ins end.
    void waitForPictures(const QSet<QString> &urls)
    {
        auto left = std::make_shared<int>(0);
        for (const QString &url : urls) {
            if (url.isEmpty()) continue;
            ++*left;
            platform::ImageLoader::shared().load(
                QUrl(url), [left](const platform::Image &, platform::ImageSource, const QUrl &) { --*left; });
        }
        EXPECT_TRUE(pumpUntil([left] { return *left == 0; }, 15000)) << *left << " pictures did not arrive";
        // The views ask for their pictures at their own sizes, which are other loads than the ones above.
        EXPECT_TRUE(pumpUntil([this] { return !anyPictureOnItsWay(); }, 15000)) << "a view still waits";
        advance(0.5);
        window().layoutIfNeeded();
    }

    bool anyPictureOnItsWay()
    {
        const std::function<bool(const platform::View &)> waits = [&waits](const platform::View &view) {
            const auto *image = dynamic_cast<const platform::ImageView *>(&view);
            if (image && image->isLoading()) return true;
            for (const auto &subview : view.subviews()) {
                if (waits(*subview)) return true;
            }
            return false;
        };
        if (window().rootView() && waits(*window().rootView())) return true;
        for (const auto &overlay : window().overlays()) {
            if (waits(*overlay)) return true;
        }
        return false;
    }

    // Saves a picture of the window as `name` and expects it written.
    void expectPicture(const QString &name)
    {
        const QString path = screenshot(name);
        EXPECT_GT(QFileInfo(path).size(), 0) << name.toStdString();
    }

    QTemporaryDir stateDir;
    std::unique_ptr<LocalStore> localStore;
    std::shared_ptr<AppDelegate> delegate;
};
