#include "search/RPHotShopListViewController.h"

#include "ui/shared/SceneOpener.h"

void RPHotShopListViewController::registerScene()
{
    SceneOpener::registerScreen<HotShopListScene, RPHotShopListViewController>();
}

void RPHotShopListViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(m_inputs.placeholderStr);
}
