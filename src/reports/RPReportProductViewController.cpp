#include "reports/RPReportProductViewController.h"

#include "platform/ui/Storyboard.h"

void RPReportProductViewController::registerScene()
{
    platform::Storyboard::registerClass<RPReportProductViewController>(
        QStringLiteral("Report"), QStringLiteral("RPReportProductViewController"));
}

void RPReportProductViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("日报"));
}
