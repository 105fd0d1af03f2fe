#include "reports/RPReportDetailViewController.h"

#include "ui/shared/SceneOpener.h"

void RPReportDetailViewController::registerScene()
{
    SceneOpener::registerScreen<ReportDetailScene, RPReportDetailViewController>();
}

void RPReportDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("日报详情"));
}
