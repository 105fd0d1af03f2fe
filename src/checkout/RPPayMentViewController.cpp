#include "checkout/RPPayMentViewController.h"

#include "ui/shared/SceneOpener.h"

void RPPayMentViewController::registerScene()
{
    SceneOpener::registerScreen<PayMentScene, RPPayMentViewController>();
}

void RPPayMentViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("支付订单"));
}
