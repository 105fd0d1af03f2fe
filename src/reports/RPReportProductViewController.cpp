#include "reports/RPReportProductViewController.h"

#include "ui/shared/SceneOpener.h"

void RPReportProductViewController::registerScene()
{
    SceneOpener::registerScreen<ReportProductScene, RPReportProductViewController>();
}

void RPReportProductViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("日报"));
}
