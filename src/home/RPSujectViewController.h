#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/SujectScene.h"

// The theme page: one theme's products, with the theme's header picture (`isHeadView`) or, for a price
// zone, without it and with the zone's add-on prices. Shows its title until the page itself is built.
class RPSujectViewController : public RPBaseViewController, public SceneInputs<SujectScene> {
public:
    // The scene "RPSujectViewController" of the storyboard "Report".
    static void registerScene();

    void takeInputs(const SujectScene &inputs) override { m_inputs = inputs; }
    QString themeId() const { return m_inputs.themeId; }
    bool isHeadView() const { return m_inputs.isHeadView; }
    QString plusPrice() const { return m_inputs.plusPrice; }
    QString plusAddPrice() const { return m_inputs.plusAddPrice; }

    void viewDidLoad() override;

private:
    SujectScene m_inputs{{}, false};
};
