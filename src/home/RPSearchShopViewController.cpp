#include "home/RPSearchShopViewController.h"

#include "platform/ui/Storyboard.h"

void RPSearchShopViewController::registerScene()
{
    platform::Storyboard::registerClass<RPSearchShopViewController>(
        QStringLiteral("Home"), QStringLiteral("RPSearchShopViewController"));
}
