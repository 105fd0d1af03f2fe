#include "checkout/RPShopSureViewController.h"

#include "ui/shared/SceneOpener.h"

void RPShopSureViewController::registerScene()
{
    SceneOpener::registerScreen<ShopSureScene, RPShopSureViewController>();
}

void RPShopSureViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("支付订单"));
}
