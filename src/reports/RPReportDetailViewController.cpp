#include "reports/RPReportDetailViewController.h"

#include "platform/ui/Storyboard.h"

void RPReportDetailViewController::registerScene()
{
    platform::Storyboard::registerClass<RPReportDetailViewController>(
        QStringLiteral("Report"), QStringLiteral("RPReportDetailViewController"));
}

void RPReportDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("日报详情"));
}
