#pragma once

#include "ui/base/RPBaseViewController.h"

// The search page; it takes no inputs. Shows only its bar until the page itself is built.
class RPSearchShopViewController : public RPBaseViewController {
public:
    // The scene "RPSearchShopViewController" of the storyboard "Home".
    static void registerScene();
};
