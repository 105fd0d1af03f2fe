#include "product/RPProductDetailViewController.h"

#include "platform/ui/Storyboard.h"

void RPProductDetailViewController::registerScene()
{
    platform::Storyboard::registerScene(QStringLiteral("Home"),
                                        QStringLiteral("RPProductDetailViewController"),
                                        [] { return std::make_shared<RPProductDetailViewController>(); });
}

void RPProductDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("商品详情"));
}
