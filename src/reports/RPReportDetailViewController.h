#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/ReportDetailScene.h"

// The report article screen, opened with the id of the report. Shows its title until the report itself is
// built.
class RPReportDetailViewController : public RPBaseViewController, public SceneInputs<ReportDetailScene> {
public:
    // The scene "RPReportDetailViewController" of the storyboard "Report".
    static void registerScene();

    void takeInputs(const ReportDetailScene &inputs) override { m_inputs = inputs; }
    QString dailyId() const { return m_inputs.dailyId; }

    void viewDidLoad() override;

private:
    ReportDetailScene m_inputs;
};
