#pragma once

#include <QString>

#include <memory>

namespace platform {
class ViewController;
}

// What a checkout screen (one whose isBuyShop is set) tells the payment-return routing after a failed
// payment, so the shopper lands on the order that was being paid: one order's detail, or the order
// list when several orders were created at once.
class PaymentReturnSource {
public:
    // The client's own URL scheme, handed to the payment aggregator: payment apps return through it.
    static constexpr const char *urlScheme = "ruvaPort";

    virtual ~PaymentReturnSource() = default;

    // The order being paid; several created at once are joined by ":".
    virtual QString orderId() const = 0;
    virtual QString orderSnStr() const = 0;
    // The id of the delivery address chosen (`entity`).
    virtual QString addressId() const = 0;
    // The screen the order detail returns to.
    virtual std::weak_ptr<platform::ViewController> preView() const = 0;
};
