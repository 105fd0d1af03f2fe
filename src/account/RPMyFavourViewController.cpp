#include "account/RPMyFavourViewController.h"

#include "platform/ui/Storyboard.h"

void RPMyFavourViewController::registerScene()
{
    platform::Storyboard::registerClass<RPMyFavourViewController>(QStringLiteral("PersonCenter"),
                                                                  QStringLiteral("RPMyFavourViewController"));
}

void RPMyFavourViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("我的收藏"));
}
