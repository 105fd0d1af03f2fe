#include "home/RPSearchShopViewController.h"

#include "platform/ui/Storyboard.h"

void RPSearchShopViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Home"), QStringLiteral("RPSearchShopViewController"),
                                        [] { return std::make_shared<RPSearchShopViewController>(); });
}
