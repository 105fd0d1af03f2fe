#include "cart/RPNetworkShopCarViewController.h"

#include "platform/ui/Storyboard.h"

void RPNetworkShopCarViewController::registerScene()
{
    platform::Storyboard::registerClass<RPNetworkShopCarViewController>(
        QStringLiteral("Home"), QStringLiteral("RPNetworkShopCarViewController"));
}

void RPNetworkShopCarViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("购物车"));
}
