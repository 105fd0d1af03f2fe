#include "home/RPHomeFreshViewController.h"

#include "platform/ui/Storyboard.h"

void RPHomeFreshViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Home"), QStringLiteral("RPHomeFreshViewController"),
                                        [] { return std::make_shared<RPHomeFreshViewController>(); });
}

void RPHomeFreshViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("闪购专场"));
}
