#pragma once

#include <memory>

#include "platform/foundation/UserDefaults.h"
#include "platform/services/PushClient.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/PaymentReturnSource.h"
#include "ui/shared/scenes/HtmlScene.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"
#include "ui/shared/scenes/MyIndentTableScene.h"
#include "ui/shared/scenes/PaySuccessScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"
#include "ui/shared/scenes/ReportDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"

#include "support/SceneStub.h"
#include "support/ScreenTestBase.h"

// A client launched against the test store, whose scenes are bare stand-ins that keep their inputs,
// with a navigation stack in the test's window whose root is the current screen.
class ClientTestBase : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        platform::UrlOpener::shared().clearOpenedUrls();
        platform::PushClient::shared() = {};
        delegate = ClientLauncher::launch(writeSettingsFile());
        SceneStub<ReportDetailScene>::registerStub();
        SceneStub<ReportProductScene>::registerStub();
        SceneStub<ProductDetailScene>::registerStub();
        SceneStub<HtmlScene>::registerStub();
        SceneStub<PaySuccessScene>::registerStub();
        SceneStub<MyIndentDetailsScene>::registerStub();
        SceneStub<MyIndentTableScene>::registerStub();
        showCurrent(std::make_shared<RPBaseViewController>());
    }

    void TearDown() override
    {
        closeAlerts();
        platform::UrlOpener::shared().setHandler(QLatin1String(PaymentReturnSource::urlScheme), {});
        AppDelegate::setShared(nullptr);
        delegate.reset();
        ScreenTestBase::TearDown();
    }

    // Makes `screen` the root of a new stack in the window: it appears, so it is the current screen.
    void showCurrent(const std::shared_ptr<RPBaseViewController> &screen)
    {
        current = screen;
        navigation = showInNavigation<RPBaseNavigationController>(screen);
        advance(1);
    }

    // The screen on top of the stack, when it is the stand-in of `Scene`.
    template <class Scene>
    std::shared_ptr<SceneStub<Scene>> opened() const
    {
        return std::dynamic_pointer_cast<SceneStub<Scene>>(navigation->topViewController());
    }

    bool nothingOpened() const { return navigation->viewControllers().size() == 1; }

    std::shared_ptr<AppDelegate> delegate;
    std::shared_ptr<RPBaseViewController> current;
    std::shared_ptr<RPBaseNavigationController> navigation;
};
