#pragma once

#include "net/RPRequest.h"

// The cart host's list of the cart's lines (/cart/order/list), which the cart button's badge refreshes
// from on several areas' screens and the cart screen shows whole: each calls `done` with the whole cart,
// `productCounts` the goods in it, or the refusal. Both send the device's identifier.
class CartCountCalls {
public:
    using Done = RPRequest::CallBack;

    CartCountCalls() = delete;

    // For the badge: the session as text.
    static void cartLines(Done done);
    // For the cart screen: `token` and `userId` each left out when not stored, sent when stored empty.
    static void cartList(Done done);
};
