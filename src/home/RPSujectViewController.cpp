#include "home/RPSujectViewController.h"

#include "platform/ui/Storyboard.h"

void RPSujectViewController::registerScene()
{
    platform::Storyboard::registerClass<RPSujectViewController>(QStringLiteral("Report"),
                                                                QStringLiteral("RPSujectViewController"));
}

void RPSujectViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("专题"));
}
