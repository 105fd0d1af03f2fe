#pragma once

#include <memory>

#include "platform/foundation/Value.h"

#include "ui/shared/PaymentOutcome.h"

class RPBaseViewController;

// Hands the payment the store prepared (its `charge`, unchanged) to the payment aggregator, with the
// client's return scheme. The payment app's result comes back through that address to the application,
// which routes it (PaymentOutcome) from the current screen; a result the aggregator gives `screen`
// itself (a payment that cannot even start) is routed from `screen`, a failure to `failed`.
class PaymentHandOff {
public:
    // False, after the alert "该设备没有安装微信", when `checkWeChat` is set, the charge is for WeChat
    // Pay and the device has no WeChat to open.
    static bool start(const platform::Value &charge, const std::shared_ptr<RPBaseViewController> &screen,
                      bool checkWeChat,
                      PaymentOutcome::FailedOrder failed = PaymentOutcome::FailedOrder::ByCount);
};
