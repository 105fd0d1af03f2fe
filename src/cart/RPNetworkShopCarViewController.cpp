#include "cart/RPNetworkShopCarViewController.h"

#include "ui/shared/SceneOpener.h"

void RPNetworkShopCarViewController::registerScene()
{
    SceneOpener::registerScreen<NetworkShopCarScene, RPNetworkShopCarViewController>();
}

void RPNetworkShopCarViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("购物车"));
}
