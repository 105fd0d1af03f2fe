#pragma once

#include <QString>

#include <memory>

class RPBaseViewController;

// Where a payment's result takes the shopper, whether the payment app returned through the client's
// address or the payment could not be started at all. "success" opens the payment-success screen on
// `current` and has the cart badge show the cart that remains (CartBadge::orderPaid); any other result
// says "支付失败", and once that is closed a checkout screen (one whose isBuyShop is set, a
// PaymentReturnSource) opens the order that was being paid.
class PaymentOutcome {
public:
    // Which order screen a failed payment opens.
    enum class FailedOrder {
        ByCount,  // the order's detail, or the order list when several orders were made at once
        Detail,   // the order's detail, whatever its id holds (buy now makes a single order)
    };

    static void show(const std::shared_ptr<RPBaseViewController> &current, const QString &result,
                     FailedOrder failed = FailedOrder::ByCount);

private:
    static void openFailedOrder(const std::shared_ptr<RPBaseViewController> &current, FailedOrder failed);
};
