#pragma once

#include "ui/base/RPBaseViewController.h"

// The personal centre, under the title "个人中心"; the root of the tab scene "PersonCenter".
class RPMyInfoViewController : public RPBaseViewController {
public:
    // The scene ("PersonCenter", "RPMyInfoViewController") and the tab root ("PersonCenter",
    // "PersonCenter").
    static void registerScene();

    void viewDidLoad() override;
};
