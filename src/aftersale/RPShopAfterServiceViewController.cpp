#include "aftersale/RPShopAfterServiceViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ShopAfterServiceScene.h"

void RPShopAfterServiceViewController::registerScene()
{
    SceneOpener::registerScreen<ShopAfterServiceScene, RPShopAfterServiceViewController>();
}

void RPShopAfterServiceViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("售后"));
}
