#include "home/RPSujectViewController.h"

#include "platform/ui/Storyboard.h"

void RPSujectViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Report"), QStringLiteral("RPSujectViewController"),
                                        [] { return std::make_shared<RPSujectViewController>(); });
}

void RPSujectViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("专题"));
}
