#include "product/RPProductDetailViewController.h"

#include "ui/shared/SceneOpener.h"

void RPProductDetailViewController::registerScene()
{
    SceneOpener::registerScreen<ProductDetailScene, RPProductDetailViewController>();
}

void RPProductDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("商品详情"));
}
