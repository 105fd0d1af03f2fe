#include "product/RPProductDetailViewController.h"

#include "platform/ui/Storyboard.h"

void RPProductDetailViewController::registerScene()
{
    platform::Storyboard::registerClass<RPProductDetailViewController>(
        QStringLiteral("Home"), QStringLiteral("RPProductDetailViewController"));
}

void RPProductDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("商品详情"));
}
