#pragma once

#include <QString>

#include <functional>

#include "platform/foundation/Value.h"

class PurchaseKey;
class ResponseEnvelope;

// The order confirmations' own call to the store: making the order. (Their other calls, the address,
// the postage and the payment, are shared: PurchaseCalls.) It calls `done` once with the store's
// answer (`orderId`, `orderSn`) or its refusal.
class CheckoutCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &)>;

    // Buy now makes its order on /order/add with the address and the note on its one line; the carts
    // on /order/add/v3 with them on every line.
    enum class Creation { BuyNow, FromCart };

    CheckoutCalls() = delete;

    // Makes the order of `lines` (as OrderLineParameters writes them), to `addressId` with `note`. The
    // first line carries `requestId`, `key`'s idempotency key for these lines, address and note.
    static void createOrder(Creation creation, const platform::Value &lines, const QString &addressId,
                            const QString &note, PurchaseKey &key, Done done);
};
