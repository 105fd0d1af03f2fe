#pragma once

#include "ui/base/RPBaseViewController.h"

// The products and reports the shopper liked. Shows its bar and title until the screen itself is built.
class RPMyFavourViewController : public RPBaseViewController {
public:
    // The scene "RPMyFavourViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
};
