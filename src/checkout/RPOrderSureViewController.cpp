#include "checkout/RPOrderSureViewController.h"

#include "ui/shared/SceneOpener.h"

void RPOrderSureViewController::registerScene()
{
    SceneOpener::registerScreen<OrderSureScene, RPOrderSureViewController>();
}

void RPOrderSureViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    // A checkout screen: the payment-return routing reads it as the current screen.
    isBuyShop = true;
    isShopVC = true;
    setUpCenterTitle(QStringLiteral("确认订单"));
}
