#pragma once

#include "ui/base/RPBaseViewController.h"

// The payment-success screen: for now its bar and title.
class RPPaySuccessViewController : public RPBaseViewController {
public:
    // The scene "RPPaySuccessViewController" of the storyboard "Home".
    static void registerScene();

    void viewDidLoad() override;
};
