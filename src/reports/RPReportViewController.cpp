#include "reports/RPReportViewController.h"

#include "platform/ui/Storyboard.h"
#include "ui/base/RPBaseNavigationController.h"

void RPReportViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Report"), QStringLiteral("RPReportViewController"),
                                        [] { return std::make_shared<RPReportViewController>(); });
    RPBaseNavigationController::registerTabRootScene(QStringLiteral("Report"),
                                                     QStringLiteral("RPReportViewController"));
}

void RPReportViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setUpCenterTitle(QStringLiteral("日报"));
}
