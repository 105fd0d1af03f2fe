#pragma once

#include "ui/base/RPBaseViewController.h"

// The orders awaiting payment. Shows its bar and title until the list itself is built.
// Like the list it stands for, it skips the base screen's about-to-appear step, so it never becomes
// the current screen that push and payment routing use.
class RPWaitPayViewController : public RPBaseViewController {
public:
    // The scene "RPWaitPayViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override { platform::ViewController::viewWillAppear(animated); }
};
