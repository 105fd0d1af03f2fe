#include "ui/base/RPHtmlViewController.h"

#include "platform/ui/Storyboard.h"

void RPHtmlViewController::registerScene()
{
    platform::Storyboard::registerClass<RPHtmlViewController>(QStringLiteral("Home"),
                                                              QStringLiteral("RPHtmlViewController"));
}

void RPHtmlViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("活动详情"));
}
