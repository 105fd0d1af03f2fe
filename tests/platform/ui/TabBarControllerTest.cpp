/*
 * Tests how TabBarController switches among its child screens, lays out its bar, and hides the bar
 * for pushed screens. ScreenFixture supplies the window. screen() builds a named controller, and
 * calls() returns the lifecycle calls recorded since it was last read. HidingNavigation marks each
 * screen pushed onto a non-empty stack as one that hides the bar, so only the root screen keeps
 * it.
 */
#include "platform/ui/TabBarController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFixture.h"

using namespace platform;

namespace {

// As the client's base navigation controller does: every screen pushed above the root hides the bar.
class HidingNavigation : public NavigationController {
public:
    void pushViewController(const std::shared_ptr<ViewController> &controller, bool animated) override
    {
        // The first push onto an empty stack is the root, which leaves the flag unset.
        if (!viewControllers().empty()) {
            // The flag is set before the base push runs, so it is already in place when the push
            // is handled.
            controller->setHidesBottomBarWhenPushed(true);
        }
        NavigationController::pushViewController(controller, animated);
    }
};

class TabBarControllerTest : public ScreenFixture {
protected:
    std::shared_ptr<TabBarController> shownTabs(const std::vector<std::shared_ptr<ViewController>> &tabs)
    {
        auto frame = std::make_shared<TabBarController>();
        frame->setViewControllers(tabs);
        window->setRootViewController(frame);
        // Reads away the calls made during setup, so each test sees only the calls it triggers.
        calls();
        return frame;
    }
};

TEST_F(TabBarControllerTest, SelectingFromCodeSwitchesWithTheCallsOfASwitch)
{
    const auto a = screen("A");
    const auto b = screen("B");
    const auto c = screen("C");
    auto frame = std::make_shared<TabBarController>();
    frame->setViewControllers({a, b, c});
    window->setRootViewController(frame);
    // Only the selected tab's screen is loaded and shown; B and C stay unloaded.
    EXPECT_EQ(calls(), QStringList({"A load", "A will-appear", "A did-appear"}));
    EXPECT_EQ(frame->selectedIndex(), 0);
    EXPECT_EQ(a->tabBarController(), frame.get());

    frame->setSelectedIndex(2);
    // The switch loads C first, then alternates the outgoing and incoming screens' will and did
    // calls.
    EXPECT_EQ(calls(), QStringList({"C load", "A will-disappear", "C will-appear", "A did-disappear",
                                    "C did-appear"}));
    EXPECT_EQ(frame->selectedViewController(), c);
    // The view of the deselected screen is taken out of the hierarchy.
    EXPECT_EQ(a->view()->superview(), nullptr);

    // Re-selecting the current index and the out-of-range indices -1 and 3 are all ignored and
    // make no lifecycle calls.
    for (int ignored : {2, -1, 3}) {
        frame->setSelectedIndex(ignored);
    }
    EXPECT_EQ(frame->selectedIndex(), 2);
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(TabBarControllerTest, ScreensFillTheWindowUnderABarAtTheBottom)
{
    const auto a = screen("A");
    const auto frame = shownTabs({a});
    const auto bar = frame->tabBarView();
    // The default 49-point bar sits at the bottom of the 375 by 667 window: y = 667 - 49 = 618.
    EXPECT_EQ(bar->frame(), QRectF(0, 667 - 49, 375, 49));
    // The screen still fills the whole window and lies under the bar, not above it.
    EXPECT_EQ(a->view()->frame(), QRectF(0, 0, 375, 667));
    // The bar is the last subview, so it draws over the screen.
    EXPECT_EQ(frame->view()->subviews().back(), bar);

    const auto custom = View::make(QRectF(5, 5, 10, 10));
    frame->setCustomTabBarView(custom);
    // A custom bar view is resized to fill the bar's bounds, whatever frame it was made with.
    EXPECT_EQ(custom->frame(), QRectF(0, 0, 375, 49));
    EXPECT_EQ(custom->superview(), bar.get());

    const auto replacement = View::make();
    frame->setCustomTabBarView(replacement);
    // Setting a new custom view detaches the previous one.
    EXPECT_EQ(custom->superview(), nullptr);
    EXPECT_EQ(frame->customTabBarView(), replacement);
}

TEST_F(TabBarControllerTest, BarHidesOnlyAboveTheRootOfTheSelectedTabForScreensThatAsk)
{
    const auto plain = NavigationController::make(screen("Home"));
    const auto hiding = std::make_shared<HidingNavigation>();
    hiding->pushViewController(screen("Report"), false);
    const auto frame = shownTabs({plain, hiding});

    // List does not ask to hide the bar, so the bar stays.
    plain->pushViewController(screen("List"), false);
    EXPECT_FALSE(frame->isTabBarHidden());
    const auto detail = screen("Detail");
    detail->setHidesBottomBarWhenPushed(true);
    plain->pushViewController(detail, false);
    EXPECT_TRUE(frame->isTabBarHidden());
    plain->pushViewController(screen("AboveDetail"), false);
    EXPECT_TRUE(frame->isTabBarHidden());  // stays hidden until the asking screen is popped
    // Popping back to index 1 (List) removes Detail, the screen that asked, so the bar returns.
    plain->popToViewController(plain->viewControllers()[1].get(), false);
    EXPECT_FALSE(frame->isTabBarHidden());

    // Tab 1's stack holds only its root, Report, so selecting it shows the bar.
    frame->setSelectedIndex(1);
    EXPECT_FALSE(frame->isTabBarHidden());
    // An animated push hides the bar just as a plain push does.
    hiding->pushViewController(screen("Article"), true);
    EXPECT_TRUE(frame->isTabBarHidden());
    hiding->popToRootViewController(true);
    EXPECT_FALSE(frame->isTabBarHidden());

    // A hiding screen left on tab 1's stack does not affect tab 0, and the bar hides again when
    // tab 1 is selected.
    hiding->pushViewController(screen("Article2"), false);
    frame->setSelectedIndex(0);
    EXPECT_FALSE(frame->isTabBarHidden());
    frame->setSelectedIndex(1);
    EXPECT_TRUE(frame->isTabBarHidden());
}

TEST_F(TabBarControllerTest, TabSwitchReachesTheTopScreenOfANavigation)
{
    const auto frame =
        shownTabs({NavigationController::make(screen("Home")), NavigationController::make(screen("Report"))});
    frame->setSelectedIndex(1);
    // The calls are logged against Home and Report, the screens inside the navigation controllers.
    EXPECT_EQ(calls(), QStringList({"Report load", "Home will-disappear", "Report will-appear",
                                    "Home did-disappear", "Report did-appear"}));
}

}  // namespace
