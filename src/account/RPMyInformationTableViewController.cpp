#include "account/RPMyInformationTableViewController.h"

#include "platform/ui/Storyboard.h"

void RPMyInformationTableViewController::registerScene()
{
    platform::Storyboard::registerClass<RPMyInformationTableViewController>(
        QStringLiteral("PersonCenter"), QStringLiteral("RPMyInformationTableViewController"));
}

void RPMyInformationTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("个人资料"));
}
