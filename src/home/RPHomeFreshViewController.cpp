#include "home/RPHomeFreshViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/HomeFreshScene.h"

void RPHomeFreshViewController::registerScene()
{
    SceneOpener::registerScreen<HomeFreshScene, RPHomeFreshViewController>();
}

void RPHomeFreshViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("闪购专场"));
}
