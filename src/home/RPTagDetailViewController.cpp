#include "home/RPTagDetailViewController.h"

#include "platform/ui/Storyboard.h"

void RPTagDetailViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Home"), QStringLiteral("RPTagDetailViewController"),
                                        [] { return std::make_shared<RPTagDetailViewController>(); });
}

void RPTagDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("标签详情"));
}
