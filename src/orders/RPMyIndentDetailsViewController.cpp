#include "orders/RPMyIndentDetailsViewController.h"

#include "ui/shared/SceneOpener.h"

void RPMyIndentDetailsViewController::registerScene()
{
    SceneOpener::registerScreen<MyIndentDetailsScene, RPMyIndentDetailsViewController>();
}

void RPMyIndentDetailsViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("订单详情"));
}
