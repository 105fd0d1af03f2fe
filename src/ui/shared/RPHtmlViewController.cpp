#include "ui/shared/RPHtmlViewController.h"

#include "ui/shared/SceneOpener.h"

void RPHtmlViewController::registerScene() { SceneOpener::registerScreen<HtmlScene, RPHtmlViewController>(); }

void RPHtmlViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("活动详情"));
}
