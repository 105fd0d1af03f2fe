#pragma once

#include "ui/base/RPBaseViewController.h"

// The list of all orders: for now its bar and title.
class RPMyIndentTableViewController : public RPBaseViewController {
public:
    // The scene "RPMyIndentTableViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
};
