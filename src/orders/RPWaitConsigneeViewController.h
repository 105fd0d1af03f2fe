#pragma once

#include "ui/base/RPBaseViewController.h"

// The orders awaiting receipt. Shows its bar and title until the list itself is built.
class RPWaitConsigneeViewController : public RPBaseViewController {
public:
    // The scene "RPWaitConsigneeViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
};
