#pragma once

#include <QString>

#include <memory>

#include "orders/UnpaidOrderList.h"

namespace platform {
class Label;
}

// "待支付": the shopper's unpaid orders, each with its pictures, its amount and "去支付", which opens
// the order's detail to pay it. "失效订单" in the bar, with a red badge counting them, opens the
// invalid orders.
class RPWaitPayViewController : public UnpaidOrderList {
public:
    // The scene "RPWaitPayViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
    void rightBarItemPress(platform::Button *sender) override;

    QString loseOrderCounts;
    std::shared_ptr<platform::Button> rightBtn;
    std::shared_ptr<platform::Label> loseConutLabel;

protected:
    OrdersCalls::List list() const override { return OrdersCalls::List::Unpaid; }
    QString rowIdentifier() const override { return QStringLiteral("waitCell"); }
    void fill(RPWaitPayCell &cell, const RPMyIndentEntity &record) override;
    // The count of invalid orders in the badge.
    void replyArrived(const ResponseEnvelope &envelope) override;
};
