#include "orders/RPLogisticsTableViewController.h"

#include "ui/shared/SceneOpener.h"

void RPLogisticsTableViewController::registerScene()
{
    SceneOpener::registerScreen<LogisticsTableScene, RPLogisticsTableViewController>();
}

void RPLogisticsTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("物流详情"));
}
