#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

namespace platform {

// A frame of tabs: one child screen per tab, the selected one shown, and a bar of kTabBarHeight points
// at the bottom. The screens' views fill the whole tab frame (the window) and the bar lies over their
// bottom edge, so screens lay out against the full screen height and leave the bar's room themselves
// (H − 49). The client covers the bar with its own view (setCustomTabBarView, or subviews added to
// tabBarView()). The bar is hidden while the selected tab is a navigation controller whose stack asks
// for it (NavigationController::hidesBottomBar).
class TabBarController : public ViewController {
public:
    static constexpr double kTabBarHeight = 49;

    TabBarController() = default;

    // Replaces the tabs; the first one is selected.
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers);
    const std::vector<std::shared_ptr<ViewController>> &viewControllers() const;

    // -1 when there are no tabs. Selecting from code switches at once, with the lifecycle calls of a
    // switch; an index out of range is ignored.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    std::shared_ptr<ViewController> selectedViewController() const;

    // The bar (created with the view): (0, H − 49, W, 49).
    std::shared_ptr<View> tabBarView();
    // Lays `view` over the bar with the bar's bounds, in place of any earlier custom bar view.
    void setCustomTabBarView(const std::shared_ptr<View> &view);
    std::shared_ptr<View> customTabBarView() const;
    bool isTabBarHidden() const;

    // Navigation controllers call this after their stack changed.
    void updateTabBarVisibility();

protected:
    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> appearanceChildren() const override;

private:
    void switchFrom(const std::shared_ptr<ViewController> &old);
    void showSelected();

    int m_selected = -1;
    std::shared_ptr<View> m_tabBar;
    std::shared_ptr<View> m_customTabBar;
};

}  // namespace platform
