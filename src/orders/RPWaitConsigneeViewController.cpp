#include "orders/RPWaitConsigneeViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/WaitConsigneeScene.h"

void RPWaitConsigneeViewController::registerScene()
{
    SceneOpener::registerScreen<WaitConsigneeScene, RPWaitConsigneeViewController>();
}

void RPWaitConsigneeViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("待收货"));
}
