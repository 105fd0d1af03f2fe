#include "cart/RPNetworkShopCarViewController.h"

#include "platform/ui/Storyboard.h"

void RPNetworkShopCarViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Home"),
                                        QStringLiteral("RPNetworkShopCarViewController"),
                                        [] { return std::make_shared<RPNetworkShopCarViewController>(); });
}

void RPNetworkShopCarViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("购物车"));
}
