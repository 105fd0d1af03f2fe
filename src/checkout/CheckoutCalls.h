#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/records/PurchaseLine.h"

class PurchaseKey;
class ResponseEnvelope;

// The order confirmations' own call to the store: making the order. (Their other calls, the address,
// the postage and the payment, are shared: PurchaseCalls.) It calls `done` once with the store's
// answer (`orderId`, `orderSn`) or its refusal.
class CheckoutCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &)>;
    using OrderForm = PurchaseCalls::OrderForm;

    CheckoutCalls() = delete;

    // Makes the order of `lines`, sent in `form` (PurchaseCalls::orderLines), to `addressId` with
    // `note`: buy now on /order/add with the address and the note on its one line, the carts on
    // /order/add/v3 with them on every line. The first line carries `requestId`, `key`'s idempotency
    // key for these lines, address and note.
    static void createOrder(OrderForm form, const std::vector<PurchaseLine> &lines, const QString &addressId,
                            const QString &note, PurchaseKey &key, Done done);
};
