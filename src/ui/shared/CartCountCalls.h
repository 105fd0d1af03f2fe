#pragma once

#include "net/RPRequest.h"

// The call behind the cart badge, which several areas' screens refresh: the cart's lines for the
// shopper (or the device), with `productCounts`, the goods in the cart.
class CartCountCalls {
public:
    using Done = RPRequest::CallBack;

    CartCountCalls() = delete;

    static void cartLines(Done done);
};
