#include "ui/base/RPHtmlViewController.h"

#include "platform/ui/Storyboard.h"

void RPHtmlViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Home"), QStringLiteral("RPHtmlViewController"),
                                        [] { return std::make_shared<RPHtmlViewController>(); });
}

void RPHtmlViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("活动详情"));
}
