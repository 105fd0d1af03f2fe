/*
 * Shows the "评价商品" screen by hosting an RPEvaluateTableViewController child. The child is built
 * from the order and address ids given at construction, and its view fills the screen below the
 * navigation bar.
 */
#include "orders/RPShopAssessViewController.h"

#include "orders/RPEvaluateTableViewController.h"

RPShopAssessViewController::RPShopAssessViewController(const QString &order, const QString &address)
    : orderId(order), addressId(address)
{
}

void RPShopAssessViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("评价商品"));
    list = std::make_shared<RPEvaluateTableViewController>(orderId, addressId);
    addChildViewController(list);
    // The child starts at kNavHeight and takes the rest of the screen height.
    list->view()->setFrame(
        QRectF(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight));
    view()->addSubview(list->view());
}
