#include "reports/RPReportDetailViewController.h"

#include "platform/ui/Storyboard.h"

void RPReportDetailViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Report"),
                                        QStringLiteral("RPReportDetailViewController"),
                                        [] { return std::make_shared<RPReportDetailViewController>(); });
}

void RPReportDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("日报详情"));
}
