#include "orders/RPMyIndentTableViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/MyIndentTableScene.h"

void RPMyIndentTableViewController::registerScene()
{
    SceneOpener::registerScreen<MyIndentTableScene, RPMyIndentTableViewController>();
}

void RPMyIndentTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("我的订单"));
}
