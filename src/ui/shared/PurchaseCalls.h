#pragma once

#include <QString>

#include <functional>

#include "platform/foundation/Value.h"

#include "ui/shared/PayPreParameters.h"

class ResponseEnvelope;

// The calls on the road to a payment that several screen folders make: the shopper's addresses, an
// order's lines, the store's clock, the postage of order lines, the preparation of a payment and order
// lines put (back) into the cart. Each calls `done` once with the store's answer or its refusal. The
// session's `token` and `userId` go as text, as Session has them.
class PurchaseCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &)>;

    PurchaseCalls() = delete;

    // The shopper's delivery addresses (/order/address/list), under `result`.
    static void addressList(Done done);
    // An order's lines (/order/detail) with its address: the lines under `result`.
    static void orderDetail(const QString &orderId, const QString &addressId, Done done);
    // GET /user/cutime with no parameters: the store's time in milliseconds under `currentTime`.
    static void storeClock(Done done);
    // POST /order/postprice with `lines` (an array of order lines as OrderLineParameters writes them):
    // each line back with its postage under `result`.
    static void pricePostage(const platform::Value &lines, Done done);
    // POST /order/paypre with the payment's lines in the form of `variant`: the charge under `charge`.
    static void preparePayment(const PayPreParameters &payment, PayPreParameters::Variant variant, Done done);
    // POST /cart/order/add on the cart host with `lines` (an array of cart records): the cart's count
    // under `productCounts`.
    static void addToCart(const platform::Value &lines, Done done);
};
