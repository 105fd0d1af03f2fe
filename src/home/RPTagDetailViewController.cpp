#include "home/RPTagDetailViewController.h"

#include "ui/shared/SceneOpener.h"

void RPTagDetailViewController::registerScene()
{
    SceneOpener::registerScreen<TagDetailScene, RPTagDetailViewController>();
}

void RPTagDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("标签详情"));
}
