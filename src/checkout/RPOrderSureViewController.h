#pragma once

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/OrderSureScene.h"

// The order confirmation of a product bought at once. Shows its title and keeps what it was handed
// until the confirmation itself is built.
class RPOrderSureViewController : public RPBaseViewController, public SceneInputs<OrderSureScene> {
public:
    // The scene "RPOrderSureViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const OrderSureScene &inputs) override { m_inputs = inputs; }
    const OrderSureScene &inputs() const { return m_inputs; }

    void viewDidLoad() override;

private:
    OrderSureScene m_inputs{{}, {}, {}, 0, 0, {}};
};
