#pragma once

#include "ui/base/RPBaseViewController.h"

// About the store: its name, the app's version and a few words on what it sells.
class RPAboutUsViewController : public RPBaseViewController {
public:
    // The scene "RPAboutUsViewController" of "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
};
