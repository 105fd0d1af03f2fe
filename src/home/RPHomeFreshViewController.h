#pragma once

#include "ui/base/RPBaseViewController.h"

// The flash-sale page; it takes no inputs. Shows its title until the page itself is built.
class RPHomeFreshViewController : public RPBaseViewController {
public:
    // The scene "RPHomeFreshViewController" of the storyboard "Home".
    static void registerScene();

    void viewDidLoad() override;
};
