#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ScreenTransition.h"
#include "platform/ui/ViewController.h"

namespace platform {

// A stack of screens whose view shows the top screen's view, filling its bounds. Push slides the new
// screen in from the right over kTransitionDuration on the Clock (the old one moves a third of the
// width to the left); pop slides it back out. An operation started while another is still animating
// first completes that one. Lifecycle calls go to the screens only while the navigation controller is
// itself in view. The stack is the controller's children: the screens' parent is this controller.
//
// The bar of its own is only a flag here (the client's screens draw their own bars), and so is the
// interactive pop gesture.
class NavigationController : public ViewController {
public:
    NavigationController();
    ~NavigationController() override;
    // Convenience for a plain navigation controller whose stack starts with `root`.
    static std::shared_ptr<NavigationController> make(const std::shared_ptr<ViewController> &root);

    // Pushing a screen that is already in the stack does nothing (logged).
    virtual void pushViewController(const std::shared_ptr<ViewController> &controller, bool animated);
    // The root is never popped: these return nothing (an empty list) when there is nothing above it.
    std::shared_ptr<ViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    // Pops everything above `controller`; nothing when it is not in the stack.
    std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController *controller,
                                                                     bool animated);
    // Replaces the stack (duplicates and empty entries are dropped). Animated as a push when the new top
    // was not in the stack, else as a pop.
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers, bool animated);

    const std::vector<std::shared_ptr<ViewController>> &viewControllers() const;
    std::shared_ptr<ViewController> topViewController() const;

    bool isNavigationBarHidden() const;
    void setNavigationBarHidden(bool hidden, bool animated = false);
    bool isInteractivePopEnabled() const;
    void setInteractivePopEnabled(bool enabled);

    // Whether the tab frame's bar is hidden while this stack is shown: as on the phone, it stays hidden
    // from the first screen in the stack that asked (hidesBottomBarWhenPushed) until that one is popped.
    bool hidesBottomBar() const;

protected:
    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> appearanceChildren() const override;

private:
    enum class Direction { Push, Pop };

    void replaceStack(std::vector<std::shared_ptr<ViewController>> stack, bool animated, Direction direction);
    std::vector<ScreenTransition::Move> transitionMoves(const std::shared_ptr<ViewController> &oldTop,
                                                        const std::shared_ptr<ViewController> &newTop,
                                                        bool animated, Direction direction);
    void finishStackChange(const std::shared_ptr<ViewController> &oldTop,
                           const std::shared_ptr<ViewController> &newTop, bool animated, bool visible);
    void finishRunningTransition();
    void tellTabBar() const;

    bool m_navigationBarHidden = false;
    bool m_interactivePopEnabled = true;
    std::unique_ptr<ScreenTransition> m_stackTransition;
};

}  // namespace platform
