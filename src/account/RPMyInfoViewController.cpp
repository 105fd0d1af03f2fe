#include "account/RPMyInfoViewController.h"

#include "platform/ui/Storyboard.h"
#include "ui/base/RPBaseNavigationController.h"

void RPMyInfoViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("PersonCenter"),
                                        QStringLiteral("RPMyInfoViewController"),
                                        [] { return std::make_shared<RPMyInfoViewController>(); });
    RPBaseNavigationController::registerTabRootScene(QStringLiteral("PersonCenter"),
                                                     QStringLiteral("RPMyInfoViewController"));
}

void RPMyInfoViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setUpCenterTitle(QStringLiteral("个人中心"));
}
