#pragma once

#include <QString>

#include <memory>

#include "platform/ui/NavigationController.h"

// The navigation controller of each tab: a tab's root keeps the tab bar, every screen pushed above it
// hides the bar.
class RPBaseNavigationController : public platform::NavigationController {
public:
    // A navigation controller whose stack starts with `root`.
    static std::shared_ptr<RPBaseNavigationController> make(
        const std::shared_ptr<platform::ViewController> &root);

    // Registers the tab root scene named like its storyboard ("Report" of "Report"): this navigation
    // controller with the scene `rootIdentifier` of the same storyboard as its root.
    static void registerTabRootScene(const QString &storyboard, const QString &rootIdentifier);

    void pushViewController(const std::shared_ptr<platform::ViewController> &controller,
                            bool animated) override;
};
