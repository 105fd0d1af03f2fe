#include "orders/RPWaitJudgeViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/WaitJudgeScene.h"

void RPWaitJudgeViewController::registerScene()
{
    SceneOpener::registerScreen<WaitJudgeScene, RPWaitJudgeViewController>();
}

void RPWaitJudgeViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("待评价"));
}
