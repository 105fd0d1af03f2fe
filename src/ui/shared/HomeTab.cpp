/*
 * Returns the shopper to the home tab. It marks that tab in the tab controller and its custom bar,
 * then pops the screen's navigation stack to its root.
 */
#include "ui/shared/HomeTab.h"

#include "platform/ui/NavigationController.h"

#include "ui/base/RPBaseTabBarC.h"
#include "ui/base/RPTabBarV.h"

void showHomeTab(platform::ViewController &screen)
{
    // Nothing is selected when the screen's tab controller is not an RPBaseTabBarC.
    if (auto *tabs = dynamic_cast<RPBaseTabBarC *>(screen.tabBarController())) {
        tabs->setSelectedIndex(RPTabBarV::kHomeTag);
        if (tabs->tabbarView) tabs->tabbarView->setCustomTabBarWithIndex(RPTabBarV::kHomeTag);
    }
    if (platform::NavigationController *navigation = screen.navigationController()) {
        navigation->popToRootViewController(true);
    }
}
