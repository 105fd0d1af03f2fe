#pragma once

#include "home/DailyReportScreen.h"
#include "ui/base/RPBaseViewController.h"

// The report article screen, opened with the id of the report. Shows its title until the report itself is
// built.
class RPReportDetailViewController : public RPBaseViewController, public DailyReportScreen {
public:
    // The scene "RPReportDetailViewController" of the storyboard "Report".
    static void registerScene();

    void viewDidLoad() override;
};
