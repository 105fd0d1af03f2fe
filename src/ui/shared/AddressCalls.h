#pragma once

#include <functional>

class ResponseEnvelope;

// The shopper's addresses as the store keeps them, asked for by the address list and by the checkout.
class AddressCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &envelope)>;

    AddressCalls() = delete;

    // /order/address/list with the session's `token` and `userId` as text: `result` is the list.
    static void fetchAddresses(Done done);
};
