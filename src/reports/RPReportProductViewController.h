#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/ReportProductScene.h"

// The report made of product rows, opened with the id of the report. Shows its title until the report itself
// is built.
class RPReportProductViewController : public RPBaseViewController, public SceneInputs<ReportProductScene> {
public:
    // The scene "RPReportProductViewController" of the storyboard "Report".
    static void registerScene();

    void takeInputs(const ReportProductScene &inputs) override { m_inputs = inputs; }
    QString dailyId() const { return m_inputs.dailyId; }

    void viewDidLoad() override;

private:
    ReportProductScene m_inputs;
};
