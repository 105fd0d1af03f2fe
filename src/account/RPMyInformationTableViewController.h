#pragma once

#include "ui/base/RPBaseViewController.h"

// The shopper's profile. Shows its bar and title until the screen itself is built.
class RPMyInformationTableViewController : public RPBaseViewController {
public:
    // The scene "RPMyInformationTableViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
};
