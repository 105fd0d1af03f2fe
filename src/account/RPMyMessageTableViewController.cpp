#include "account/RPMyMessageTableViewController.h"

#include "platform/ui/Storyboard.h"

void RPMyMessageTableViewController::registerScene()
{
    platform::Storyboard::registerClass<RPMyMessageTableViewController>(
        QStringLiteral("PersonCenter"), QStringLiteral("RPMyMessageTableViewController"));
}

void RPMyMessageTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("我的消息"));
}
