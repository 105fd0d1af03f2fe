#include "checkout/RPPaySuccessViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/PaySuccessScene.h"

void RPPaySuccessViewController::registerScene()
{
    SceneOpener::registerScreen<PaySuccessScene, RPPaySuccessViewController>();
}

void RPPaySuccessViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("支付成功"));
}
