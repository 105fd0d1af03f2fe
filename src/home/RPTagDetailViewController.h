#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/TagDetailScene.h"

// The product list of one catalog or tag, given its id in `tagId`. Shows its title until the list
// itself is built.
class RPTagDetailViewController : public RPBaseViewController, public SceneInputs<TagDetailScene> {
public:
    // The scene "RPTagDetailViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const TagDetailScene &inputs) override { m_inputs = inputs; }
    QString tagId() const { return m_inputs.tagId; }

    void viewDidLoad() override;

private:
    TagDetailScene m_inputs;
};
