#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/HtmlScene.h"

// The web page screen, given the address of the page to show in `bannerDesc`. Shows its title until
// the page view itself is built.
class RPHtmlViewController : public RPBaseViewController, public SceneInputs<HtmlScene> {
public:
    // The scene "RPHtmlViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const HtmlScene &inputs) override { m_inputs = inputs; }
    QString bannerDesc() const { return m_inputs.bannerDesc; }

    void viewDidLoad() override;

private:
    HtmlScene m_inputs;
};
