#pragma once

#include <QtGlobal>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"

// The server cart. Its openers tell it which tab its back action returns to (`shopTabar`: 0 home,
// 1 report, 2 personal centre). Shows its title until the cart itself is built.
class RPNetworkShopCarViewController : public RPBaseViewController, public SceneInputs<NetworkShopCarScene> {
public:
    // The scene "RPNetworkShopCarViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const NetworkShopCarScene &inputs) override { m_inputs = inputs; }
    qint64 shopTabar() const { return m_inputs.shopTabar; }

    void viewDidLoad() override;
    // Skips the base screen's step on purpose: while the cart is shown, the screen that opened it stays
    // the current screen that push and payment routing use.
    void viewWillAppear(bool animated) override { platform::ViewController::viewWillAppear(animated); }

private:
    NetworkShopCarScene m_inputs{0};
};
