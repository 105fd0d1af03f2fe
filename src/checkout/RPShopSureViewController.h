#pragma once

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/ShopSureScene.h"

// The order confirmation of the on-device cart: for now its bar and title, keeping what it was handed.
class RPShopSureViewController : public RPBaseViewController, public SceneInputs<ShopSureScene> {
public:
    // The scene "RPShopSureViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const ShopSureScene &inputs) override { m_inputs = inputs; }
    const ShopSureScene &inputs() const { return m_inputs; }

    void viewDidLoad() override;

private:
    ShopSureScene m_inputs{};
};
