#pragma once

#include "ui/base/RPBaseViewController.h"

// The shopper's messages. Shows its bar and title until the screen itself is built.
class RPMyMessageTableViewController : public RPBaseViewController {
public:
    // The scene "RPMyMessageTableViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
};
