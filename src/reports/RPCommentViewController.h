#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/CommentScene.h"

// The comments of one report. Shows its bar and title until the comment list itself is built.
class RPCommentViewController : public RPBaseViewController, public SceneInputs<CommentScene> {
public:
    static void registerScene();

    void takeInputs(const CommentScene &inputs) override { m_inputs = inputs; }
    QString dailyId() const { return m_inputs.dailyId; }

    void viewDidLoad() override;

private:
    CommentScene m_inputs;
};
