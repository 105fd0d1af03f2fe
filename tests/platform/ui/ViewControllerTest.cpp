/*
 * Checks view controller lifecycles with ScreenFixture, whose screen(name) controllers log calls
 * such as "A load"; each calls() returns the entries since the previous read, so a bare calls()
 * discards them. The tests cover loading, root swaps, animated presentation stepped on the manual
 * clock, presentation through containers, refused presentations, release of a presenter
 * mid-animation, child controllers and the layout hook.
 */
#include "platform/ui/ViewController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFixture.h"
#include "platform/ui/TabBarController.h"

using namespace platform;

namespace {

class ViewControllerTest : public ScreenFixture {};

TEST_F(ViewControllerTest, LoadsItsViewOnceWithTheScreenBounds)
{
    const auto a = screen("A");
    EXPECT_FALSE(a->isViewLoaded());
    const auto view = a->view();
    // A second view() returns the same view without a second "load" entry.
    EXPECT_EQ(a->view(), view);
    // The fixture's screen is 375 × 667, and a loaded view takes those bounds.
    EXPECT_EQ(view->frame(), QRectF(0, 0, 375, 667));
    EXPECT_EQ(calls(), QStringList({"A load"}));
}

TEST_F(ViewControllerTest, RootSwapRunsTheCallsInThePhonesOrder)
{
    const auto a = screen("A");
    window->setRootViewController(a);
    EXPECT_EQ(calls(), QStringList({"A load", "A will-appear", "A did-appear"}));
    EXPECT_EQ(a->window(), window.get());

    window->setRootViewController(screen("B"));
    // The new root loads before the old one hears will-disappear, and the old one's did-disappear
    // comes before the new one's did-appear.
    EXPECT_EQ(calls(), QStringList({"B load", "A will-disappear", "B will-appear", "A did-disappear",
                                    "B did-appear"}));
    EXPECT_EQ(a->window(), nullptr);
}

TEST_F(ViewControllerTest, PresentAndDismissSlideOnTheClockWithThePhonesOrder)
{
    const auto a = screen("A");
    const auto b = screen("B");
    window->setRootViewController(a);
    calls();
    int presented = 0;
    a->presentViewController(b, true, [&] { ++presented; });
    // Animated: only the will-calls happen now; the overlay is added at once and its did-calls
    // wait for the clock.
    EXPECT_EQ(calls(), QStringList({"B load", "A will-disappear", "B will-appear"}));
    ASSERT_EQ(window->overlays().size(), 1u);
    EXPECT_EQ(window->overlays().front(), b->view());
    EXPECT_EQ(b->view()->presentationFrame().top(), 667);  // starts below the screen
    EXPECT_EQ(a->presentedViewController(), b.get());
    EXPECT_EQ(b->presentingViewController(), a.get());
    EXPECT_EQ(b->window(), window.get());

    // Halfway through, the frame is between off-screen and in place and the completion has not yet
    // run.
    advance(ViewController::kTransitionDuration / 2);
    EXPECT_GT(b->view()->presentationFrame().top(), 0);
    EXPECT_LT(b->view()->presentationFrame().top(), 667);
    EXPECT_EQ(presented, 0);
    advance(ViewController::kTransitionDuration / 2);
    // After presentation, the presented screen's did-appear comes before the presenter's
    // did-disappear.
    EXPECT_EQ(calls(), QStringList({"B did-appear", "A did-disappear"}));
    EXPECT_EQ(b->view()->presentationFrame(), QRectF(0, 0, 375, 667));
    EXPECT_EQ(presented, 1);

    int dismissed = 0;
    b->dismissViewController(true, [&] { ++dismissed; });
    EXPECT_EQ(calls(), QStringList({"B will-disappear", "A will-appear"}));
    advance(ViewController::kTransitionDuration);
    EXPECT_EQ(calls(), QStringList({"A did-appear", "B did-disappear"}));
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(window->overlays().empty());
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentingViewController(), nullptr);
}

// Presentation goes through the outermost container, whichever screen inside it asks, and dismissal
// works from the presenter, the presented screen or a screen inside a presented container.
TEST_F(ViewControllerTest, PresentationUsesOutermostContainersOnBothSides)
{
    const auto root = screen("Root");
    const auto navigation = NavigationController::make(root);
    const auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({navigation});
    window->setRootViewController(tabs);
    calls();

    const auto form = screen("Form");
    const auto presentedNavigation = NavigationController::make(form);
    // Without animation all five calls happen at once, and they go to Form and Root, the screens
    // inside the containers.
    root->presentViewController(presentedNavigation, false);
    EXPECT_EQ(calls(), QStringList({"Form load", "Root will-disappear", "Form will-appear", "Form did-appear",
                                    "Root did-disappear"}));
    EXPECT_EQ(root->presentedViewController(), presentedNavigation.get());
    // Root asked, but the presenting controller recorded is the tab bar controller, the outermost
    // container.
    EXPECT_EQ(form->presentingViewController(), tabs.get());
    EXPECT_EQ(form->navigationController(), presentedNavigation.get());

    form->dismissViewController(false);
    EXPECT_EQ(calls(), QStringList({"Form will-disappear", "Root will-appear", "Root did-appear",
                                    "Form did-disappear"}));
    EXPECT_EQ(tabs->presentedViewController(), nullptr);

    // The same navigation controller is presented again, and calls() discards the log so the next
    // dismissal is checked alone.
    root->presentViewController(presentedNavigation, false);
    calls();
    // Dismissing from the presenting container gives the same calls as dismissing from the
    // presented screen.
    tabs->dismissViewController(false);
    EXPECT_EQ(calls(), QStringList({"Form will-disappear", "Root will-appear", "Root did-appear",
                                    "Form did-disappear"}));
    EXPECT_TRUE(window->overlays().empty());
}

TEST_F(ViewControllerTest, DismissingFromTheBottomTakesEveryPresentedScreen)
{
    const auto a = screen("A");
    const auto b = screen("B");
    const auto c = screen("C");
    window->setRootViewController(a);
    a->presentViewController(b, false);
    b->presentViewController(c, false);
    calls();

    a->dismissViewController(false);
    // B, the middle screen, gets no calls; only the top screen and the bottom one do.
    EXPECT_EQ(calls(), QStringList({"C will-disappear", "A will-appear", "A did-appear", "C did-disappear"}));
    EXPECT_TRUE(window->overlays().empty());
    EXPECT_EQ(b->presentedViewController(), nullptr);
    EXPECT_EQ(c->presentingViewController(), nullptr);
}

TEST_F(ViewControllerTest, RefusesToPresentTwiceOrOutsideAWindow)
{
    const auto a = screen("A");
    window->setRootViewController(a);
    a->presentViewController(screen("B"), false);
    const auto *first = a->presentedViewController();
    // A second presentation while one is shown is ignored.
    a->presentViewController(screen("C"), false);
    EXPECT_EQ(a->presentedViewController(), first);

    const auto loose = screen("Loose");
    const auto d = screen("D");
    // Loose is in no window, so the presentation is refused on both sides.
    loose->presentViewController(d, false);
    EXPECT_EQ(loose->presentedViewController(), nullptr);
    EXPECT_EQ(d->presentingViewController(), nullptr);
}

TEST_F(ViewControllerTest, PresenterReleasedDuringThePresentationTakesThePresentedViewAway)
{
    auto a = screen("A");
    window->setRootViewController(a);
    const auto b = screen("B");
    bool completed = false;
    a->presentViewController(b, true, [&] { completed = true; });
    // The weak pointer shows whether anything still holds A once the test's reference and the
    // window's root are gone.
    const std::weak_ptr<ViewController> weakA = a;
    a.reset();
    window->setRootViewController(screen("Next"));
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(window->overlays().empty());
    // Even after the clock moves on, the completion of a presentation whose presenter is gone
    // never runs.
    advance(1);
    EXPECT_FALSE(completed);
}

TEST_F(ViewControllerTest, ChildScreensFollowTheirParentAndFindItsNavigation)
{
    const auto host = screen("Host");
    const auto form = screen("Form");
    host->addChildViewController(form);
    // addChildViewController does not place the child's view, so the test adds it itself.
    host->view()->addSubview(form->view());
    const auto navigation = NavigationController::make(host);
    window->setRootViewController(navigation);
    // Each call reaches the parent first and then its child.
    EXPECT_EQ(calls(), QStringList({"Host load", "Form load", "Host will-appear", "Form will-appear",
                                    "Host did-appear", "Form did-appear"}));
    EXPECT_EQ(form->parentViewController(), host.get());
    EXPECT_EQ(form->navigationController(), navigation.get());

    form->removeFromParentViewController();
    EXPECT_EQ(form->parentViewController(), nullptr);
    EXPECT_TRUE(host->childViewControllers().empty());
    EXPECT_EQ(form->navigationController(), nullptr);
}

TEST_F(ViewControllerTest, LayoutPassOfTheRootViewAsksTheScreenFirst)
{
    struct LayingOut : ViewController {
        int layouts = 0;
        // Counts the controller hook that a layout pass of its root view must call.
        void viewWillLayoutSubviews() override { ++layouts; }
    };
    const auto screenLayingOut = std::make_shared<LayingOut>();
    screenLayingOut->view()->setFrame(QRectF(0, 0, 100, 100));
    // The new frame needs layout, so this one pass calls the hook exactly once.
    screenLayingOut->view()->layoutIfNeeded();
    EXPECT_EQ(screenLayingOut->layouts, 1);
}

}  // namespace
