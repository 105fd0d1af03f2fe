/*
 * Keeps the screen stack as the controller's children and sends every change (push, pops,
 * replacement) through replaceStack. replaceStack finishes any running slide, detaches screens
 * that leave, attaches the new stack and, when the top changes in a loaded view, moves the two top
 * views. While the controller is in view, appearance calls begin before the move and end in
 * finishStackChange, which runs at once or when the ScreenTransition completes. Out of view, only
 * the stack and the views change.
 */
#include "platform/ui/NavigationController.h"

#include <QtDebug>

#include <algorithm>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/TabBarController.h"

namespace platform {
namespace {

bool contains(const std::vector<std::shared_ptr<ViewController>> &stack, const ViewController *controller)
{
    return std::any_of(stack.begin(), stack.end(),
                       [controller](const auto &candidate) { return candidate.get() == controller; });
}

}  // namespace

NavigationController::NavigationController() = default;
NavigationController::~NavigationController() = default;

std::shared_ptr<NavigationController> NavigationController::make(const std::shared_ptr<ViewController> &root)
{
    auto navigation = std::make_shared<NavigationController>();
    if (root) {
        navigation->setViewControllers({root}, false);
    }
    return navigation;
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController> &controller,
                                              bool animated)
{
    if (!controller || controller.get() == this || contains(m_children, controller.get())) {
        qCWarning(logs::ui) << "pushViewController: the screen is missing or already in the stack";
        return;
    }
    auto stack = m_children;
    stack.push_back(controller);
    replaceStack(std::move(stack), animated, Direction::Push);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated)
{
    if (m_children.size() < 2) {
        return nullptr;
    }
    // Pops to the screen just below the top, so the popped list holds only the old top.
    const auto popped = popToViewController(m_children[m_children.size() - 2].get(), animated);
    return popped.front();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated)
{
    if (m_children.empty()) {
        return {};
    }
    return popToViewController(m_children.front().get(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const ViewController *controller, bool animated)
{
    const auto found =
        std::find_if(m_children.begin(), m_children.end(),
                     [controller](const auto &candidate) { return candidate.get() == controller; });
    if (found == m_children.end()) {
        return {};
    }
    // Everything after the found screen, lowest first; popping to the current top gives an empty
    // list and changes nothing.
    std::vector<std::shared_ptr<ViewController>> popped(found + 1, m_children.end());
    if (!popped.empty()) {
        replaceStack({m_children.begin(), found + 1}, animated, Direction::Pop);
    }
    return popped;
}

void NavigationController::setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers,
                                              bool animated)
{
    std::vector<std::shared_ptr<ViewController>> stack;
    for (const auto &controller : controllers) {
        if (controller && controller.get() != this && !contains(stack, controller.get())) {
            stack.push_back(controller);
        }
    }
    // Going from [A,B,C] to [A,B] finds B in the old stack and moves as a pop; [A,D] moves as a
    // push, and so does an empty stack.
    const bool known = !stack.empty() && contains(m_children, stack.back().get());
    replaceStack(std::move(stack), animated, known ? Direction::Pop : Direction::Push);
}

const std::vector<std::shared_ptr<ViewController>> &NavigationController::viewControllers() const
{
    return m_children;
}

std::shared_ptr<ViewController> NavigationController::topViewController() const
{
    return m_children.empty() ? nullptr : m_children.back();
}

bool NavigationController::isNavigationBarHidden() const { return m_navigationBarHidden; }

void NavigationController::setNavigationBarHidden(bool hidden, bool) { m_navigationBarHidden = hidden; }

bool NavigationController::isInteractivePopEnabled() const { return m_interactivePopEnabled; }

void NavigationController::setInteractivePopEnabled(bool enabled) { m_interactivePopEnabled = enabled; }

bool NavigationController::hidesBottomBar() const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const auto &controller) { return controller->hidesBottomBarWhenPushed(); });
}

void NavigationController::loadView()
{
    ViewController::loadView();
    // Only the top screen's view is added here; others get theirs from transitionMoves when they
    // become the top.
    if (const auto top = topViewController()) {
        const auto topView = top->view();
        topView->setFrame(m_view->bounds());
        m_view->addSubview(topView);
    }
}

std::vector<std::shared_ptr<ViewController>> NavigationController::appearanceChildren() const
{
    if (const auto top = topViewController()) {
        return {top};
    }
    return {};
}

void NavigationController::finishRunningTransition()
{
    if (m_stackTransition) {
        m_stackTransition->finish();
    }
}

void NavigationController::tellTabBar() const
{
    if (auto *tabBar = tabBarController()) {
        tabBar->updateTabBarVisibility();
    }
}

void NavigationController::replaceStack(std::vector<std::shared_ptr<ViewController>> stack, bool animated,
                                        Direction direction)
{
    finishRunningTransition();
    const auto oldTop = topViewController();
    // The old stack keeps the screens that leave alive until their calls are made.
    const auto oldStack = m_children;
    // Only screens missing from the new stack are detached; attachChild is then called for every
    // screen in it, old ones included.
    for (const auto &controller : oldStack) {
        if (!contains(stack, controller.get())) {
            detachChild(controller.get());
        }
    }
    for (const auto &controller : stack) {
        attachChild(controller);
    }
    m_children = std::move(stack);
    const auto newTop = topViewController();
    // Told on every change, even one that keeps the top, since hidesBottomBar looks at the whole
    // stack.
    tellTabBar();
    // Same top, or no view yet: there is nothing to move, and loadView places the top later.
    if (newTop == oldTop || !isViewLoaded()) {
        return;
    }

    const bool visible = isInView();
    // Animates only when asked, in view, and with a screen on both sides, so pushing onto an empty
    // stack never animates. The moves are still built when not animated, which adds the new top's
    // view at full bounds.
    animated = animated && visible && oldTop && newTop;
    auto moves = transitionMoves(oldTop, newTop, animated, direction);
    if (visible) {
        if (oldTop) {
            oldTop->beginDisappearance(animated);
        }
        if (newTop) {
            newTop->beginAppearance(animated);
        }
    }
    // The completion holds the controller weakly, so one destroyed mid-slide skips
    // finishStackChange; the two tops are held strongly until it runs.
    auto finish = [weakSelf = std::weak_ptr(sharedAs<NavigationController>()), oldTop, newTop, animated,
                   visible] {
        if (const auto self = weakSelf.lock()) {
            self->finishStackChange(oldTop, newTop, animated, visible);
        }
    };
    if (animated) {
        m_stackTransition = ScreenTransition::start(std::move(moves), kTransitionDuration, std::move(finish));
    } else {
        finish();
    }
}

// Puts the new top's view in place (at its start when animated) and says where both views end.
std::vector<ScreenTransition::Move> NavigationController::transitionMoves(
    const std::shared_ptr<ViewController> &oldTop, const std::shared_ptr<ViewController> &newTop,
    bool animated, Direction direction)
{
    const QRectF bounds = m_view->bounds();
    const double width = bounds.width();
    std::vector<ScreenTransition::Move> moves;
    if (newTop) {
        const auto newView = newTop->view();
        if (direction == Direction::Push) {
            // A push goes above the old view and a pop below it, so the old view slides off over
            // the revealed one.
            m_view->addSubview(newView);
        } else {
            m_view->insertSubview(newView, 0);
        }
        // With a width of 390, an animated push starts the new view at x 390 and an animated pop
        // starts it at x -130.
        newView->setFrame(animated ? bounds.translated(direction == Direction::Push ? width : -width / 3, 0)
                                   : bounds);
        moves.push_back({newView, bounds});
    }
    if (oldTop) {
        // Push ends the old view a third of the width to the left, under the new one; pop ends it
        // off the right edge.
        const double oldEnd = direction == Direction::Push ? -width / 3 : width;
        moves.push_back({oldTop->view(), bounds.translated(oldEnd, 0)});
    }
    return moves;
}

void NavigationController::finishStackChange(const std::shared_ptr<ViewController> &oldTop,
                                             const std::shared_ptr<ViewController> &newTop, bool animated,
                                             bool visible)
{
    // Removed only if it is no longer the top and is still this view's child, so a screen that
    // became the top again keeps its view.
    if (oldTop && oldTop != topViewController() && oldTop->m_view->superview() == m_view.get()) {
        oldTop->m_view->removeFromSuperview();
        // Reset to the bounds so the view is in place if it is later shown without a slide.
        oldTop->m_view->setFrame(m_view->bounds());
    }
    // visible is the value from when the change began, so these end calls pair with the begin
    // calls made then.
    if (visible) {
        if (oldTop) {
            oldTop->endDisappearance(animated);
        }
        if (newTop) {
            newTop->endAppearance(animated);
        }
    }
}

}  // namespace platform
