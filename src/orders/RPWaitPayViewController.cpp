#include "orders/RPWaitPayViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/WaitPayScene.h"

void RPWaitPayViewController::registerScene()
{
    SceneOpener::registerScreen<WaitPayScene, RPWaitPayViewController>();
}

void RPWaitPayViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("待支付"));
}
