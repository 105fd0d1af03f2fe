#pragma once

#include "ui/base/RPBaseViewController.h"

// The shopper's after-sale cases. Shows its bar and title until the list itself is built.
class RPShopAfterServiceViewController : public RPBaseViewController {
public:
    // The scene "RPShopAfterServiceViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
};
