#include "reports/RPReportProductViewController.h"

#include "platform/ui/Storyboard.h"

void RPReportProductViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Report"),
                                        QStringLiteral("RPReportProductViewController"),
                                        [] { return std::make_shared<RPReportProductViewController>(); });
}

void RPReportProductViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("日报"));
}
