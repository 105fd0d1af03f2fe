#pragma once

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/HotShopListScene.h"

// The search results for a keyword. Shows its bar with the keyword until the results are built.
class RPHotShopListViewController : public RPBaseViewController, public SceneInputs<HotShopListScene> {
public:
    // The scene "RPHotShopListViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const HotShopListScene &inputs) override { m_inputs = inputs; }
    QString placeholderStr() const { return m_inputs.placeholderStr; }

    void viewDidLoad() override;

private:
    HotShopListScene m_inputs{{}};
};
