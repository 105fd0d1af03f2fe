#pragma once

#include <QStringList>

#include <memory>

#include "platform/foundation/UserDefaults.h"
#include "platform/services/ShareService.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/RPBaseViewController.h"

#include "account/RPFindPassWordViewController.h"
#include "account/RPLoginViewController.h"
#include "account/RPSigninViewController.h"

#include "support/ScreenTestBase.h"

// The account's screens in a navigation controller whose root is a plain screen (the one that asked
// for a login), against the test store. The outside-login service asks the test store's provider.
class AccountFixture : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        RPLoginViewController::registerScene();
        RPSigninViewController::registerScene();
        RPFindPassWordViewController::registerScene();
        platform::ShareService::shared().resetLogins();
        platform::ShareService::shared().setLoginProvider(
            store.url(QStringLiteral("/outside-login/authorize")), QStringLiteral("this-phone"));
        root = std::make_shared<RPBaseViewController>();
        navigation = showInNavigation<RPBaseNavigationController>(root);
    }

    void TearDown() override
    {
        navigation.reset();
        root.reset();
        ScreenTestBase::TearDown();
    }

    static platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

    // A stored login: token "tk" of user 9.
    static void logIn()
    {
        defaults().set(QStringLiteral("token"), QStringLiteral("tk"));
        defaults().set(QStringLiteral("userId"), QStringLiteral("9"));
    }

    // Pushes a new screen of the scene and lets the push finish.
    template <class Screen>
    std::shared_ptr<Screen> push(const QString &identifier)
    {
        auto screen = std::dynamic_pointer_cast<Screen>(
            platform::Storyboard::instantiate(QStringLiteral("PersonCenter"), identifier));
        navigation->pushViewController(screen, false);
        window().layoutIfNeeded();
        return screen;
    }

    std::shared_ptr<platform::ViewController> top() const { return navigation->topViewController(); }

    // Lets pushes, pops and delayed steps of `seconds` run.
    static void settle(double seconds = 0) { advance(seconds + 0.4); }

    // Typed one character at a time, as the keyboard does.
    static void type(platform::TextInput &field, const QString &text)
    {
        for (const QChar c : text) {
            field.insertText(QString(c));
        }
    }

    // The texts of the toasts on a screen's view, oldest first.
    static QStringList toasts(platform::ViewController &screen)
    {
        return ScreenTestBase::toasts(screen.view().get());
    }

    // The progress overlays (not toasts) still on a screen's view.
    static int overlays(platform::ViewController &screen)
    {
        int count = 0;
        for (const auto &hud : platform::ProgressHUD::hudsOn(screen.view().get())) {
            count += hud->mode() == platform::ProgressHUD::Mode::Indeterminate ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<RPBaseViewController> root;
    std::shared_ptr<RPBaseNavigationController> navigation;
};
