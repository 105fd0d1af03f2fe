#pragma once

#include <QString>

#include "orders/UnpaidOrderList.h"

// "失效订单": orders that can no longer be paid, each with its state, "删除", which deletes it at once,
// and, while its goods are on sale, "重新购买", which opens its detail.
class RPLoseShopViewController : public UnpaidOrderList {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;

    // "删除" of the order in `section`.
    void deleteOrder(size_t section);

protected:
    OrdersCalls::List list() const override { return OrdersCalls::List::Lost; }
    QString rowIdentifier() const override { return QStringLiteral("loseCell"); }
    void fill(RPWaitPayCell &cell, const RPMyIndentEntity &record) override;

private:
    void deleted(const QString &orderId, const ResponseEnvelope &envelope);
};
