#include "home/RPHomeFreshViewController.h"

#include "platform/ui/Storyboard.h"

void RPHomeFreshViewController::registerScene()
{
    platform::Storyboard::registerClass<RPHomeFreshViewController>(
        QStringLiteral("Home"), QStringLiteral("RPHomeFreshViewController"));
}

void RPHomeFreshViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("闪购专场"));
}
