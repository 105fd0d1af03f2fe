#include "home/RPTagDetailViewController.h"

#include "platform/ui/Storyboard.h"

void RPTagDetailViewController::registerScene()
{
    platform::Storyboard::registerClass<RPTagDetailViewController>(
        QStringLiteral("Home"), QStringLiteral("RPTagDetailViewController"));
}

void RPTagDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("标签详情"));
}
