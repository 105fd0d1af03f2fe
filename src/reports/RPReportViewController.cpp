#include "reports/RPReportViewController.h"

#include "platform/ui/Storyboard.h"
#include "ui/base/RPBaseNavigationController.h"

void RPReportViewController::registerScene()
{
    platform::Storyboard::registerClass<RPReportViewController>(QStringLiteral("Report"),
                                                                QStringLiteral("RPReportViewController"));
    RPBaseNavigationController::registerTabRootScene(QStringLiteral("Report"),
                                                     QStringLiteral("RPReportViewController"));
}

void RPReportViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setUpCenterTitle(QStringLiteral("日报"));
}
