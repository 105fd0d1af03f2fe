#pragma once

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/PayMentScene.h"

// The order confirmation of the server cart: for now its bar and title, keeping what it was handed.
class RPPayMentViewController : public RPBaseViewController, public SceneInputs<PayMentScene> {
public:
    // The scene "RPPayMentViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const PayMentScene &inputs) override { m_inputs = inputs; }
    const PayMentScene &inputs() const { return m_inputs; }

    void viewDidLoad() override;

private:
    PayMentScene m_inputs{};
};
