/*
 * Checks NavigationController push, pop and stack replacement with ScreenFixture. screen(name)
 * makes controllers that journal their load and appear/disappear calls, and calls() returns the
 * journal and empties it. advance() moves time through transitions. Screens are 375 × 667. An
 * animated push starts the new view at x = 375, and the did-calls and the release of popped
 * screens wait until kTransitionDuration has passed.
 */
#include "platform/ui/NavigationController.h"

#include "platform/ui/ScreenFixture.h"

using namespace platform;

namespace {

class NavigationControllerTest : public ScreenFixture {
protected:
    // A navigation controller shown as the window's root, its stack made of `names`, the journal emptied.
    std::shared_ptr<NavigationController> shownStack(const QStringList &names)
    {
        std::vector<std::shared_ptr<ViewController>> stack;
        for (const auto &name : names) {
            stack.push_back(screen(name));
        }
        auto navigation = std::make_shared<NavigationController>();
        navigation->setViewControllers(stack, false);
        window->setRootViewController(navigation);
        // Drops the journal entries produced by showing the initial stack.
        calls();
        return navigation;
    }
};

TEST_F(NavigationControllerTest, AnimatedPushSlidesTheNewScreenInWithThePhonesOrder)
{
    const auto navigation = shownStack({"A"});
    const auto a = navigation->topViewController();
    const auto b = screen("B");
    navigation->pushViewController(b, true);
    // Only will-calls happen at once. B loads before its first callback, and the did-calls wait
    // for the animation's end.
    EXPECT_EQ(calls(), QStringList({"B load", "A will-disappear", "B will-appear"}));
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_EQ(b->navigationController(), navigation.get());
    EXPECT_EQ(b->view()->presentationFrame().left(), 375);

    advance(ViewController::kTransitionDuration / 2);
    // Halfway through, B lies strictly between off-screen right and its resting place, and nothing
    // is journalled.
    EXPECT_GT(b->view()->presentationFrame().left(), 0);
    EXPECT_LT(b->view()->presentationFrame().left(), 375);
    EXPECT_TRUE(calls().isEmpty());

    advance(ViewController::kTransitionDuration / 2);
    EXPECT_EQ(calls(), QStringList({"A did-disappear", "B did-appear"}));
    EXPECT_EQ(b->view()->presentationFrame(), QRectF(0, 0, 375, 667));
    // Once covered, A's view is removed from the hierarchy and B's view is the navigation view's
    // child.
    EXPECT_EQ(a->view()->superview(), nullptr);
    EXPECT_EQ(b->view()->superview(), navigation->view().get());
}

TEST_F(NavigationControllerTest, AnimatedPopBringsTheScreenBelowBackAndReleasesThePoppedOne)
{
    const auto navigation = shownStack({"A", "B"});
    // A weak pointer so the test itself does not keep B alive.
    std::weak_ptr<ViewController> b = navigation->topViewController();
    EXPECT_EQ(navigation->popViewController(true), b.lock());
    EXPECT_EQ(calls(), QStringList({"A load", "B will-disappear", "A will-appear"}));
    EXPECT_FALSE(b.expired());  // kept until its animation is over, as on the phone

    advance(ViewController::kTransitionDuration);
    EXPECT_EQ(calls(), QStringList({"B did-disappear", "A did-appear"}));
    EXPECT_TRUE(b.expired());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(NavigationControllerTest, PopsToAScreenOrToTheRootAtOnceWhenNotAnimated)
{
    const auto navigation = shownStack({"A", "B", "C", "D"});
    const auto stack = navigation->viewControllers();

    // C and D come back in stack order. Only D, the visible top, and B get calls, because C was
    // never on screen.
    const auto popped = navigation->popToViewController(stack[1].get(), false);
    EXPECT_EQ(popped, std::vector<std::shared_ptr<ViewController>>({stack[2], stack[3]}));
    EXPECT_EQ(calls(), QStringList({"B load", "D will-disappear", "B will-appear", "D did-disappear",
                                    "B did-appear"}));

    EXPECT_EQ(navigation->popToRootViewController(false),
              std::vector<std::shared_ptr<ViewController>>({stack[1]}));
    EXPECT_EQ(calls(), QStringList({"A load", "B will-disappear", "A will-appear", "B did-disappear",
                                    "A did-appear"}));
    // D's parent link is cleared once it has been popped.
    EXPECT_EQ(stack[3]->parentViewController(), nullptr);

    // Nothing above the root, or a screen that is not in the stack: nothing happens.
    EXPECT_EQ(navigation->popViewController(false), nullptr);
    // Popping the root alone, popping to the root when it is the only screen, or popping to a
    // screen no longer in the stack all return nothing and journal nothing.
    EXPECT_TRUE(navigation->popToRootViewController(false).empty());
    EXPECT_TRUE(navigation->popToViewController(stack[3].get(), false).empty());
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(NavigationControllerTest, SetViewControllersDropsDuplicatesAndAnimatesLikeAPushOrAPop)
{
    const auto navigation = shownStack({"A"});
    const auto a = navigation->topViewController();
    const auto b = screen("B");
    const auto c = screen("C");
    // The null and the second b are dropped, keeping the first occurrence and the given order.
    navigation->setViewControllers({a, b, nullptr, b, c}, true);
    EXPECT_EQ(navigation->viewControllers(), std::vector<std::shared_ptr<ViewController>>({a, b, c}));
    EXPECT_EQ(c->view()->presentationFrame().left(), 375);  // new top: comes in as a push
    advance(ViewController::kTransitionDuration);

    // B was already in the stack, so it returns as a pop, entering from the left at a negative x.
    navigation->setViewControllers({a, b}, true);
    EXPECT_LT(b->view()->presentationFrame().left(), 0);  // known screen: comes back as a pop
    advance(ViewController::kTransitionDuration);
    EXPECT_EQ(calls(), QStringList({"C load", "A will-disappear", "C will-appear", "A did-disappear",
                                    "C did-appear", "B load", "C will-disappear", "B will-appear",
                                    "C did-disappear", "B did-appear"}));
}

TEST_F(NavigationControllerTest, PushingAScreenAlreadyInTheStackDoesNothing)
{
    const auto navigation = shownStack({"A", "B"});
    // Neither the existing root nor a null controller is pushed.
    navigation->pushViewController(navigation->viewControllers().front(), false);
    navigation->pushViewController(nullptr, false);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(calls().isEmpty());
}

// A second operation during an animation first completes the running one, so every screen gets its
// calls exactly once and the popped screen is released although the push animation's end is pending.
TEST_F(NavigationControllerTest, PopDuringAPushAnimationReleasesThePoppedScreen)
{
    const auto navigation = shownStack({"A"});
    auto b = screen("B");
    const std::weak_ptr<ViewController> weakB = b;
    // The push is animated and the pop is not. The pop first finishes the push, so B gets every
    // call once. Since the stack held the only other reference, B is gone as soon as the pop
    // returns.
    navigation->pushViewController(b, true);
    b.reset();
    navigation->popViewController(false);
    EXPECT_TRUE(weakB.expired());
    EXPECT_EQ(calls(),
              QStringList({"B load", "A will-disappear", "B will-appear", "A did-disappear", "B did-appear",
                           "B will-disappear", "A will-appear", "B did-disappear", "A did-appear"}));

    // Reaching the time the push would have ended adds nothing and leaves A in place at full size.
    advance(1);
    EXPECT_TRUE(calls().isEmpty());
    const auto a = navigation->topViewController();
    EXPECT_EQ(a->view()->superview(), navigation->view().get());
    EXPECT_EQ(a->view()->presentationFrame(), QRectF(0, 0, 375, 667));
}

TEST_F(NavigationControllerTest, NavigationReleasedDuringAPushDoesNotFireIntoIt)
{
    auto navigation = shownStack({"A"});
    const auto b = screen("B");
    navigation->pushViewController(b, true);
    const std::weak_ptr<NavigationController> weakNavigation = navigation;
    // Dropping the test's reference and the window's root releases the controller mid-animation.
    // Advancing afterwards must journal nothing.
    navigation.reset();
    window->setRootViewController(nullptr);
    EXPECT_TRUE(weakNavigation.expired());
    calls();
    advance(1);
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(NavigationControllerTest, ScreensOfAStackOutOfViewGetNoCallsUntilItAppears)
{
    // A stack not in the window. Pushes while its view does not exist journal nothing. Asking for
    // the view loads B, the top at that moment, and the next push loads C at once. No appearance
    // calls happen, yet the top view already has the full screen frame.
    const auto navigation = NavigationController::make(screen("A"));
    navigation->pushViewController(screen("B"), true);
    navigation->view();
    navigation->pushViewController(screen("C"), true);
    EXPECT_EQ(calls(), QStringList({"B load", "C load"}));
    EXPECT_EQ(navigation->topViewController()->view()->frame(), QRectF(0, 0, 375, 667));

    window->setRootViewController(navigation);
    // Entering the window, only the top screen appears.
    EXPECT_EQ(calls(), QStringList({"C will-appear", "C did-appear"}));
}

TEST_F(NavigationControllerTest, FlagsAreStored)
{
    const auto navigation = shownStack({"A"});
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    navigation->setNavigationBarHidden(true, true);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(navigation->isInteractivePopEnabled());
    navigation->setInteractivePopEnabled(false);
    EXPECT_FALSE(navigation->isInteractivePopEnabled());
}

}  // namespace
