#pragma once

#include "net/RPRequest.h"

// The cart host's list (/cart/order/list): the whole cart of the shopper, or of the device while no one
// is logged in, which the cart screen shows and the cart badge counts again after a log-out or a paid
// order. Each calls `done` with the whole cart (WholeCart) or the refusal; both send the device's
// identifier. The host's other calls: adding lines is PurchaseCalls::addToCart (the product's sheet and
// an order bought again), changing and deleting them CartCalls (the cart screen).
class CartListCalls {
public:
    using Done = RPRequest::CallBack;

    CartListCalls() = delete;

    // For the badge: the session as text.
    static void cartLines(Done done);
    // For the cart screen: `token` and `userId` each left out when not stored, sent when stored empty.
    static void cartList(Done done);
};
