#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/PayPreParameters.h"
#include "ui/shared/records/PurchaseLine.h"

class ResponseEnvelope;

// The calls on the road to a payment that several screen folders make: the shopper's addresses, an
// order's lines, the store's clock, the postage of order lines, the preparation of a payment and lines
// put (back) into the cart. Each calls `done` once with the store's answer or its refusal. The
// session's `token` and `userId` go as text, as Session has them, but to the cart host.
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
    // POST /cart/order/add on the cart host with one cartRecord per line: the cart's count under
    // `productCounts`, under `cartStatus` whether a line's flash sale turned out otherwise
    // (net/CartStatus.h).
    static void addToCart(const std::vector<PurchaseLine> &lines, Done done);

    // A line as the cart host takes it, for the calls that send it (CartCalls too) and for what checks
    // them: the session as stored (CartCountCalls::cartList) and the device, the line's texts each left
    // out when null but the SKU text, which goes empty, its price as `marketPrice` with two decimals,
    // `count` and `isFlash` ("1" or "0").
    static platform::Value cartRecord(const PurchaseLine &line);
};
