#pragma once

#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

#include "platform/media/ImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/web/WebEngine.h"

#include "ui/base/RPBaseTabBarC.h"
#include "ui/base/RPBaseViewController.h"
#include "ui/base/RPTabBarBtn.h"
#include "ui/base/RPTabBarV.h"

#include "account/RPLoginView.h"
#include "account/RPLoginViewController.h"
#include "account/RPMyInfoHeaderView.h"
#include "account/RPMyInfoTableView.h"
#include "account/RPMyInfoTableViewButtonCell.h"
#include "account/RPMyInfoViewController.h"
#include "product/RPProductDetailTopView.h"
#include "product/RPProductDetailViewController.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"

#include "LocalStore.h"
#include "accounts/Accounts.h"
#include "support/EngineFolder.h"
#include "support/ScreenTestBase.h"
#include "support/ShopperHands.h"

// The client as a shopper starts it: its launch and main window against the local store on loopback,
// shown, and the shopper's hands on it. A walk acts only through hands(); it reads the screens' state
// to check what they show.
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

    // Launches the client with the current settings, written to a file as a shopper's would be, shows
    // its window and puts the shopper's hands on it.
    void launchClient()
    {
        delegate = ClientLauncher::launch(writeSettingsFile());
        ASSERT_TRUE(delegate);
        // The browser engine's profile stays for the whole test binary (see engineFolder()).
        platform::WebEngine::shared().setStorageFolder(engineFolder());
        ClientLauncher::openMainWindow(*delegate);
        useWindow(*delegate->window);
        m_hands = std::make_unique<ShopperHands>(window());
    }

    // Closes the client's window and lets go of the client.
    void closeClient()
    {
        m_hands.reset();
        closeAlerts();
        if (delegate) {
            delegate->window.reset();
        }
        AppDelegate::setShared(nullptr);
        delegate.reset();
    }

    void TearDown() override
    {
        // A reply still on its way when the store goes would fail in the next test.
        EXPECT_TRUE(waitForReplies());
        closeClient();
        ScreenTestBase::TearDown();
    }

    ShopperHands &hands() const { return *m_hands; }

    // A walk acts through hands() alone.
    bool tap(const platform::View *) = delete;
    static bool tapAlertButton(const QString &) = delete;
    void drag(const platform::View *, const QPointF &, double) = delete;
    bool scroll(const platform::View *, const QPointF &) = delete;
    void show(const std::shared_ptr<platform::ViewController> &) = delete;

    // The tab frame, once the start screen has given way to it.
    std::shared_ptr<RPBaseTabBarC> tabFrame() const
    {
        return std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
    }
    // A click on the tab bar's tab `tag` (RPTabBarV::kHomeTag ...).
    testing::AssertionResult clickTab(int tag) const
    {
        const auto frame = tabFrame();
        if (!frame) return testing::AssertionFailure() << "no tab frame on the window";
        return hands().click(frame->tabbarView->tabs[std::size_t(tag)].get());
    }
    // A click on the back button of the screen on top.
    testing::AssertionResult clickBack() const
    {
        const auto screen = std::dynamic_pointer_cast<RPBaseViewController>(top());
        if (!screen) return testing::AssertionFailure() << "no screen with a back button on top";
        // The product page shows a back button of its own until its bar fades in.
        const auto product = std::dynamic_pointer_cast<RPProductDetailViewController>(screen);
        if (product && (screen->customNav->isHidden() || screen->customNav->alpha() < 0.01))
            return hands().click(product->topView()->backBtn().get());
        return hands().click(screen->leftItem.get());
    }

    // Lets a push or pop finish and every reply in flight arrive.
    virtual void settle()
    {
        advance(0.4);
        EXPECT_TRUE(waitForReplies());
        advance(0.4);
        window().layoutIfNeeded();
    }
    // The screen on top once it has settled, as a `Screen`.
    template <class Screen>
    std::shared_ptr<Screen> settled()
    {
        settle();
        return std::dynamic_pointer_cast<Screen>(top());
    }

    // The personal centre: back to the root of the tab shown, where the tab bar is, and its tab 我的.
    std::shared_ptr<RPMyInfoViewController> personalCentre()
    {
        for (int screens = 0; tabFrame()->isTabBarHidden() && screens < 10; ++screens) {
            EXPECT_TRUE(clickBack());
            settle();
        }
        EXPECT_TRUE(clickTab(RPTabBarV::kMyTag));
        settle();
        return std::dynamic_pointer_cast<RPMyInfoViewController>(top());
    }
    // A button of the personal centre's order row: 1 awaiting payment, 2 receipt, 3 review, 4 after-sale.
    void openOrderShortcut(RPMyInfoViewController &centre, int tag)
    {
        platform::TableView &rows = *centre.infotableView->myInfoTableView;
        for (int row = 0; row < rows.numberOfRows(0); ++row) {
            if (const auto cell =
                    std::dynamic_pointer_cast<RPMyInfoTableViewButtonCell>(rows.cellForRow({0, row}))) {
                ASSERT_TRUE(hands().click(cell->buttons[size_t(tag - 1)].get()));
                settle();
                return;
            }
        }
        FAIL() << "no order row on the personal centre";
    }
    // From the personal centre's header to the login screen, and back logged in as the demo shopper.
    void logInFromThePersonalCentre()
    {
        const auto centre = personalCentre();
        ASSERT_TRUE(centre);
        ASSERT_TRUE(hands().click(centre->infotableView->infoHeaderView->baseImageView.get()));
        settle();
        logInAsTheDemoShopper();
        ASSERT_EQ(top(), centre);
    }

    // The button titled `title` in the tree of `within`, or nullptr.
    static const platform::Button *buttonTitled(const platform::View &within, const QString &title)
    {
        const auto *button = dynamic_cast<const platform::Button *>(&within);
        if (button && button->currentTitle() == title) return button;
        for (const auto &subview : within.subviews()) {
            if (const auto *found = buttonTitled(*subview, title)) return found;
        }
        return nullptr;
    }

    // On the login screen on top: `phone` and `password` typed into their fields, then 登录.
    void typeLogin(const QString &phone, const QString &password)
    {
        const auto login = std::dynamic_pointer_cast<RPLoginViewController>(top());
        ASSERT_TRUE(login) << "the login screen is not on top";
        RPLoginView &form = *login->loginView();
        ASSERT_TRUE(hands().click(form.ruvanIDTextFild.get()));
        ASSERT_TRUE(hands().clearField());
        ASSERT_TRUE(hands().type(phone));
        ASSERT_TRUE(hands().click(form.passWordTextFild.get()));
        ASSERT_TRUE(hands().clearField());
        ASSERT_TRUE(hands().type(password));
        ASSERT_TRUE(hands().click(form.loginBtn.get()));
    }
    // The demo shopper logs in on the login screen on top, which goes once it is done.
    void logInAsTheDemoShopper()
    {
        const auto login = top();
        typeLogin(QString::fromLatin1(Accounts::kDemoPhone), QString::fromLatin1(Accounts::kDemoPassword));
        // The store hashes the password in real time; the manual clock moves on only once it answered,
        // or a slow machine would see the client's time-out pass before the answer.
        ASSERT_TRUE(waitForReplies()) << "the login was not answered";
        ASSERT_TRUE(pumpUntil([&] {
            advance(0.1);
            return top() != login;
        })) << alertMessages().join(QLatin1Char(' ')).toStdString();
        advance(1);
        EXPECT_TRUE(waitForReplies());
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

private:
    std::unique_ptr<ShopperHands> m_hands;
};
