#pragma once

#include <QString>

#include <memory>

#include "ui/base/RPBaseViewController.h"

class RPEvaluateTableViewController;

// "评价商品": the per-order review, each line of the order with its own short review, under the bar.
class RPShopAssessViewController : public RPBaseViewController {
public:
    RPShopAssessViewController(const QString &orderId, const QString &addressId);

    void viewDidLoad() override;

    QString orderId;
    QString addressId;
    std::shared_ptr<RPEvaluateTableViewController> list;
};
