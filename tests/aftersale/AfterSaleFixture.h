#pragma once

#include <memory>

#include "platform/foundation/UserDefaults.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/RPBaseViewController.h"

#include "support/ScreenTestBase.h"

// The after-sale screens on a navigation stack of a plain root and the screen the road starts from
// (an order's detail, the personal centre), logged in, against the test store.
class AfterSaleFixture : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        platform::UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("tk"));
        platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("7"));
        root = std::make_shared<RPBaseViewController>();
        start = std::make_shared<RPBaseViewController>();
        navigation = showInNavigation<RPBaseNavigationController>(root);
        navigation->pushViewController(start, false);
    }

    void TearDown() override
    {
        for (const auto &picker : platform::PhotoPicker::openPickers()) picker->cancel();
        for (const auto source :
             {platform::PhotoPicker::Source::PhotoLibrary, platform::PhotoPicker::Source::Camera})
            platform::PhotoPicker::setAccess(source, platform::PhotoPicker::Access::Authorized);
        EXPECT_TRUE(waitForReplies());
        navigation.reset();
        start.reset();
        root.reset();
        ScreenTestBase::TearDown();
    }

    // Pushes `screen` and lets the push finish.
    template <class Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen)
    {
        navigation->pushViewController(screen, false);
        window().layoutIfNeeded();
        return screen;
    }

    std::shared_ptr<platform::ViewController> top() const { return navigation->topViewController(); }

    // Lets pushes, pops, overlays and delayed steps of `seconds` run.
    static void settle(double seconds = 0) { advance(seconds + 0.4); }

    // Waits for every reply and lets what they set off finish.
    void replied()
    {
        EXPECT_TRUE(waitForReplies());
        settle();
        window().layoutIfNeeded();
    }

    // The progress overlays still up on `view`.
    static int overlays(const platform::View *view)
    {
        int count = 0;
        for (const auto &hud : platform::ProgressHUD::hudsOn(view))
            count += hud->mode() == platform::ProgressHUD::Mode::Indeterminate && !hud->isHidden() ? 1 : 0;
        return count;
    }

    std::shared_ptr<RPBaseViewController> root;
    std::shared_ptr<RPBaseViewController> start;
    std::shared_ptr<RPBaseNavigationController> navigation;
};
