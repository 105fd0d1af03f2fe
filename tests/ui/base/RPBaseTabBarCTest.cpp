/*
 * Tests the tab frame. Its three tabs come from the storyboards Home, Report and PersonCenter in
 * that order. A storyboard with no registered scene still leaves three tabs at their positions.
 * The custom tab bar hides while a pushed screen is above a tab's root and returns on pop. A tab's
 * root scene wraps a navigation controller around the root scene of the same storyboard. Each test
 * registers its scenes with Storyboard before the frame is shown, since the tabs are built from
 * those registrations.
 */
#include "ui/base/RPBaseTabBarC.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Storyboard.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/RPTabBarV.h"
#include "ui/base/UiBaseTestSupport.h"

#include "support/ScreenTestBase.h"

namespace {

class RPBaseTabBarCTest : public ScreenTestBase {};

TEST_F(RPBaseTabBarCTest, TabsAreTheInitialScenesOfTheirStoryboardsInOrder)
{
    // Each scene is titled with its storyboard's name, so the test can tell which storyboard each
    // tab came from.
    for (const QString name : {"Home", "Report", "PersonCenter"}) {
        platform::Storyboard::registerScene(name, name, [name] {
            auto screen = std::make_shared<platform::ViewController>();
            screen->setTitle(name);
            return screen;
        });
    }
    // The frame itself must be registered before Storyboard can instantiate it from Main by name.
    RPBaseTabBarC::registerScene();
    const auto tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(
        platform::Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("RPBaseTabBarC")));
    ASSERT_TRUE(tabFrame);
    show(tabFrame);

    EXPECT_EQ(tabFrame->controllers, QStringList({"Home", "Report", "PersonCenter"}));
    ASSERT_EQ(tabFrame->viewControllers().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabFrame->viewControllers()[i]->title(), tabFrame->controllers[i]);
        EXPECT_EQ(tabFrame->viewControllers()[i]->storyboardName(), tabFrame->controllers[i]);
    }
    EXPECT_EQ(tabFrame->selectedIndex(), 0);
    ASSERT_TRUE(tabFrame->tabbarView);
    EXPECT_EQ(tabFrame->customTabBarView(), tabFrame->tabbarView);
    // The custom bar fills the tab bar view. At 375 by 667 a 49-point bar sits at y = 667 - 49 =
    // 618.
    EXPECT_EQ(tabFrame->tabbarView->frame(), tabFrame->tabBarView()->bounds());
    EXPECT_EQ(tabFrame->tabBarView()->frame(), QRectF(0, 667 - 49, 375, 49));
}

TEST_F(RPBaseTabBarCTest, MissingSceneKeepsTheOtherTabsAtTheirTags)
{
    // Only the third storyboard has a scene, yet three tabs still exist. A tap on the third tab
    // still reaches the registered screen.
    platform::Storyboard::registerScene(QStringLiteral("PersonCenter"), QStringLiteral("PersonCenter"), [] {
        auto screen = std::make_shared<platform::ViewController>();
        screen->setTitle(QStringLiteral("personal"));
        return screen;
    });
    const auto tabFrame = std::make_shared<RPBaseTabBarC>();
    show(tabFrame);
    ASSERT_EQ(tabFrame->viewControllers().size(), 3u);
    EXPECT_TRUE(tap(tabFrame->tabbarView->tabs[2].get()));
    EXPECT_EQ(tabFrame->selectedViewController()->title(), "personal");
}

TEST_F(RPBaseTabBarCTest, TabBarHidesAboveATabsRootAndComesBackOnPop)
{
    const auto root = std::make_shared<platform::ViewController>();
    platform::Storyboard::registerScene(QStringLiteral("Home"), QStringLiteral("Home"),
                                        [root] { return RPBaseNavigationController::make(root); });
    const auto tabFrame = std::make_shared<RPBaseTabBarC>();
    show(tabFrame);
    const auto navigation =
        std::dynamic_pointer_cast<RPBaseNavigationController>(tabFrame->viewControllers()[0]);
    ASSERT_TRUE(navigation);
    EXPECT_FALSE(root->hidesBottomBarWhenPushed());
    EXPECT_FALSE(tabFrame->isTabBarHidden());

    const auto pushed = std::make_shared<platform::ViewController>();
    // Pushing over a tab's root marks the pushed screen to hide the bottom bar, and that hides the
    // frame's bar.
    navigation->pushViewController(pushed, false);
    EXPECT_TRUE(pushed->hidesBottomBarWhenPushed());
    EXPECT_TRUE(tabFrame->isTabBarHidden());
    EXPECT_FALSE(tap(tabFrame->tabbarView->tabs[1].get()));  // a hidden bar takes no taps

    navigation->popViewController(false);
    EXPECT_FALSE(tabFrame->isTabBarHidden());
}

TEST_F(RPBaseTabBarCTest, TabRootSceneWrapsTheRootSceneOfTheSameStoryboard)
{
    // Registers the Report storyboard's list scene first, because the tab root scene for Report
    // wraps it in a base navigation controller.
    platform::Storyboard::registerScene(QStringLiteral("Report"), QStringLiteral("RPReportList"),
                                        [] { return std::make_shared<platform::ViewController>(); });
    RPBaseNavigationController::registerTabRootScene(QStringLiteral("Report"),
                                                     QStringLiteral("RPReportList"));
    const auto navigation = std::dynamic_pointer_cast<RPBaseNavigationController>(
        platform::Storyboard::instantiate(QStringLiteral("Report"), QStringLiteral("Report")));
    ASSERT_TRUE(navigation);
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    // The root knows its storyboard, through which it opens the scenes next to it.
    EXPECT_EQ(navigation->topViewController()->storyboardName(), "Report");
}

}  // namespace
