#pragma once

#include <memory>

#include "ui/base/RPBaseViewController.h"

namespace platform {
class Button;
}

// "支付成功", after a paid purchase: one large picture that, like the back button, sends the shopper
// back to the home tab, leaving nothing of the purchase on the navigation stack.
class RPPaySuccessViewController : public RPBaseViewController {
public:
    // The scene "RPPaySuccessViewController" of the storyboard "Home".
    static void registerScene();

    void viewDidLoad() override;
    void continuBuyAction();
    void leftBarItemPress(platform::Button *sender) override;
    // Tells the tab bar that the home tab is shown again.
    static void sendNotificationClickTabBarTag();

    std::shared_ptr<platform::Button> continueBtn;
};
