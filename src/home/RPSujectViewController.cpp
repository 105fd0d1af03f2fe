#include "home/RPSujectViewController.h"

#include "ui/shared/SceneOpener.h"

void RPSujectViewController::registerScene()
{
    SceneOpener::registerScreen<SujectScene, RPSujectViewController>();
}

void RPSujectViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("专题"));
}
