#include "account/RPMyInfoViewController.h"

#include "platform/ui/Storyboard.h"
#include "ui/base/RPBaseNavigationController.h"

void RPMyInfoViewController::registerScene()
{
    platform::Storyboard::registerClass<RPMyInfoViewController>(QStringLiteral("PersonCenter"),
                                                                QStringLiteral("RPMyInfoViewController"));
    RPBaseNavigationController::registerTabRootScene(QStringLiteral("PersonCenter"),
                                                     QStringLiteral("RPMyInfoViewController"));
}

void RPMyInfoViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setUpCenterTitle(QStringLiteral("个人中心"));
}
