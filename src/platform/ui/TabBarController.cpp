/*
 * Keeps a list of child screens with one selected index, shows the selected screen's view beneath
 * a bottom bar, and sends the lifecycle calls when the selection changes. setViewControllers and
 * setSelectedIndex record the new selection and hand the screen shown before to switchFrom.
 * switchFrom loads the new view, brackets the swap with disappearance and appearance calls when
 * the frame is in view, and removes the old view. loadView builds the bar and shows whatever is
 * already selected, so tabs set before the view loads appear once it does.
 */
#include "platform/ui/TabBarController.h"

#include "platform/ui/NavigationController.h"

namespace platform {
namespace {

// The platform's bar colour, seen only where the client's own bar view leaves it uncovered.
const QColor kTabBarColor(247, 247, 247);

}  // namespace

void TabBarController::setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers)
{
    // Read before detaching, because once the children are gone m_selected would index past the
    // emptied list.
    const auto old = selectedViewController();
    while (!m_children.empty()) {
        detachChild(m_children.back().get());
    }
    for (const auto &controller : controllers) {
        // Null entries and the controller itself are skipped, so m_selected only ever indexes
        // attached children.
        if (controller && controller.get() != this) {
            attachChild(controller);
        }
    }
    // Three controllers give 0; a list of only null entries gives -1.
    m_selected = m_children.empty() ? -1 : 0;
    switchFrom(old);
}

const std::vector<std::shared_ptr<ViewController>> &TabBarController::viewControllers() const
{
    return m_children;
}

int TabBarController::selectedIndex() const { return m_selected; }

std::shared_ptr<ViewController> TabBarController::selectedViewController() const
{
    return m_selected >= 0 ? m_children[m_selected] : nullptr;
}

void TabBarController::setSelectedIndex(int index)
{
    // Reselecting the current tab returns here, with no lifecycle calls.
    if (index < 0 || index >= static_cast<int>(m_children.size()) || index == m_selected) {
        return;
    }
    const auto old = selectedViewController();
    m_selected = index;
    switchFrom(old);
}

// Replaces the shown screen `old` by the selected one, with the calls of a switch when in view.
void TabBarController::switchFrom(const std::shared_ptr<ViewController> &old)
{
    const auto now = selectedViewController();
    updateTabBarVisibility();
    // Before the view loads only the bar's visibility changes; loadView shows the selection later.
    if (old == now || !isViewLoaded()) {
        return;
    }
    if (now) {
        // Loads the new screen's view before any appearance call reaches it.
        now->view();
    }
    // Taken once so that every begin call made below is matched by its end call.
    const bool visible = isInView();
    if (old && visible) {
        old->beginDisappearance(false);
    }
    showSelected();
    if (old) {
        old->view()->removeFromSuperview();
        old->endDisappearance(false);
    }
    if (now && visible) {
        now->endAppearance(false);
    }
}

// Puts the selected screen's view under the bar, and starts its appearance when the frame is in view.
void TabBarController::showSelected()
{
    const auto selected = selectedViewController();
    if (!selected || !isViewLoaded()) {
        return;
    }
    const auto selectedView = selected->view();
    selectedView->setFrame(m_view->bounds());
    // Index 0 puts the screen under the bar, which loadView added earlier and so lies over the
    // screen's bottom edge.
    m_view->insertSubview(selectedView, 0);
    if (isInView()) {
        selected->beginAppearance(false);
    }
}

std::shared_ptr<View> TabBarController::tabBarView()
{
    // Called for loading the frame's view, which is where m_tabBar is made.
    view();
    return m_tabBar;
}

void TabBarController::setCustomTabBarView(const std::shared_ptr<View> &view)
{
    // Goes through tabBarView() so the bar exists before the custom view takes its bounds.
    const auto bar = tabBarView();
    if (m_customTabBar) {
        m_customTabBar->removeFromSuperview();
    }
    m_customTabBar = view;
    if (view) {
        view->setFrame(bar->bounds());
        bar->addSubview(view);
    }
}

std::shared_ptr<View> TabBarController::customTabBarView() const { return m_customTabBar; }

bool TabBarController::isTabBarHidden() const { return m_tabBar && m_tabBar->isHidden(); }

void TabBarController::updateTabBarVisibility()
{
    if (!m_tabBar) {
        return;
    }
    // The cast gives null for any other kind of screen or for no selection, and then the bar
    // shows.
    const auto *navigation = dynamic_cast<const NavigationController *>(selectedViewController().get());
    m_tabBar->setHidden(navigation && navigation->hidesBottomBar());
}

void TabBarController::loadView()
{
    ViewController::loadView();
    const QRectF bounds = m_view->bounds();
    // Bounds of 320 × 568 give the bar (0, 519, 320, 49).
    m_tabBar = View::make(QRectF(0, bounds.height() - kTabBarHeight, bounds.width(), kTabBarHeight));
    m_tabBar->setBackgroundColor(kTabBarColor);
    m_view->addSubview(m_tabBar);
    updateTabBarVisibility();
    showSelected();
}

std::vector<std::shared_ptr<ViewController>> TabBarController::appearanceChildren() const
{
    // Only the selected screen is forwarded the appearance calls.
    if (const auto selected = selectedViewController()) {
        return {selected};
    }
    return {};
}

}  // namespace platform
