#include "ui/base/RPBaseNavigationController.h"

#include "platform/ui/Storyboard.h"

std::shared_ptr<RPBaseNavigationController> RPBaseNavigationController::make(
    const std::shared_ptr<platform::ViewController> &root)
{
    auto navigation = std::make_shared<RPBaseNavigationController>();
    if (root) {
        navigation->setViewControllers({root}, false);
    }
    return navigation;
}

void RPBaseNavigationController::registerTabRootScene(const QString &storyboard,
                                                      const QString &rootIdentifier)
{
    platform::Storyboard::registerScene(storyboard, storyboard, [storyboard, rootIdentifier] {
        return make(platform::Storyboard::instantiate(storyboard, rootIdentifier));
    });
}

void RPBaseNavigationController::pushViewController(
    const std::shared_ptr<platform::ViewController> &controller, bool animated)
{
    if (controller && !viewControllers().empty()) {
        controller->setHidesBottomBarWhenPushed(true);
    }
    platform::NavigationController::pushViewController(controller, animated);
}
