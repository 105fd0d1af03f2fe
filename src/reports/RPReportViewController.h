#pragma once

#include "ui/base/RPBaseViewController.h"

// The report tab's list of the store's daily reports, under the title "日报"; the root of the tab
// scene "Report".
class RPReportViewController : public RPBaseViewController {
public:
    // The scene ("Report", "RPReportViewController") and the tab root ("Report", "Report").
    static void registerScene();

    void viewDidLoad() override;
};
