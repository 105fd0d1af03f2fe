#pragma once

#include <functional>

#include "platform/services/PaymentAggregator.h"

// The payment stand-in's sheet: the channel and the amount over "支付" and "取消".
class PaymentSheet {
public:
    static void ask(const platform::PaymentAggregator::Request &request,
                    std::function<void(bool pay)> decided);
    // "¥19.90" of 1990 fen.
    static QString amountText(qint64 fen);
};
