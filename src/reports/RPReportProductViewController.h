#pragma once

#include "home/DailyReportScreen.h"
#include "ui/base/RPBaseViewController.h"

// The report made of product rows, opened with the id of the report. Shows its title until the report itself
// is built.
class RPReportProductViewController : public RPBaseViewController, public DailyReportScreen {
public:
    // The scene "RPReportProductViewController" of the storyboard "Report".
    static void registerScene();

    void viewDidLoad() override;
};
